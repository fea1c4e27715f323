/*
 * Tests the camera's mapping between world space and the screen, its matrices, its fields and the
 * choice of the main camera. A screen point holds pixels from the bottom left, with the distance
 * along the camera's forward as z. The mapping reads its aspect from the static Screen size, 540 x
 * 960 unless a test sets another. Expected values come from plain geometry or from a second route
 * through the camera, such as the way back or the matrices.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModelTypes.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

class CameraTest : public Testing::TestWorld {
 protected:
  CameraTest() { RegisterRenderModelTypes(); }

  // A camera at (1, 2, -10) turned 20 degrees about y and 10 about x.
  Camera& TurnedCamera() {
    SceneObject& object = Create("Camera");
    object.GetTransform().SetPositionAndRotation(Vector3(1, 2, -10), Euler(Vector3(10, 20, 0)));
    return object.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, DefaultsAndContentFields) {
  const Camera& plain = Create("Plain").AddComponent<Camera>();
  EXPECT_EQ(plain.FieldOfView(), 60.0f);
  EXPECT_EQ(plain.NearClipPlane(), 0.3f);
  EXPECT_EQ(plain.FarClipPlane(), 1000.0f);
  EXPECT_TRUE(plain.IsMain());

  // Each value differs from the default checked above, so a field that was not read would show.
  const SceneObject& object = FromJson(R"({"name": "Ui", "components": [{"type": "Camera",
      "fieldOfView": 40, "nearClipPlane": 1, "farClipPlane": 50, "isMain": false}]})");
  const Camera& read = *object.GetComponent<Camera>();
  EXPECT_EQ(read.FieldOfView(), 40.0f);
  EXPECT_EQ(read.NearClipPlane(), 1.0f);
  EXPECT_EQ(read.FarClipPlane(), 50.0f);
  EXPECT_FALSE(read.IsMain());
}

TEST_F(CameraTest, FieldOfViewIsKeptUsable) {
  Camera& camera = Create("Camera").AddComponent<Camera>();
  camera.SetFieldOfView(0);
  EXPECT_EQ(camera.FieldOfView(), Camera::kMinFieldOfView);
  camera.SetFieldOfView(400);
  EXPECT_EQ(camera.FieldOfView(), Camera::kMaxFieldOfView);
  // Not-a-number has no nearest limit and fails every comparison, so clamping alone would not
  // catch it. The field held kMaxFieldOfView just before, so 60 is the default coming back and not
  // the old value being kept.
  camera.SetFieldOfView(std::nanf(""));
  EXPECT_EQ(camera.FieldOfView(), 60.0f);
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
  Screen::SetSize(800, 400);
  EXPECT_FLOAT_EQ(Camera::Aspect(), 2.0f);
}

TEST_F(CameraTest, PointAheadIsAtTheScreenCentreWithItsDepth) {
  Camera& camera = TurnedCamera();
  const Transform& t = camera.GetTransform();
  // The point lies on the view axis, so it lands on half of 540 x 960, which is (270, 480), and
  // keeps its distance of 7 as z.
  const Vector3 screen = camera.WorldToScreenPoint(t.Position() + t.Forward() * 7.0f);
  ExpectNear(screen, Vector3(270, 480, 7), 1e-3f);
}

TEST_F(CameraTest, TopRightOfTheViewIsTheTopRightPixel) {
  // A camera at the origin looking along +z: with a 90 degree view the top edge at depth 1
  // is y = 1, and x = aspect (0.5625 on the 540 x 960 screen).
  Camera& camera = Create("Camera").AddComponent<Camera>();
  camera.SetFieldOfView(90);
  ExpectNear(camera.WorldToScreenPoint(Vector3(0.5625f, 1, 1)), Vector3(540, 960, 1), 1e-2f);
  // At depth 2 the view reaches 2 down and 2 x 0.5625 = 1.125 to the left, so this is the
  // bottom-left corner.
  ExpectNear(camera.WorldToScreenPoint(Vector3(-1.125f, -2, 2)), Vector3(0, 0, 2), 1e-2f);
}

struct ScreenSize {
  int width;
  int height;
};

TEST_F(CameraTest, ScreenAndWorldRoundTripAtSeveralScreenSizes) {
  const std::vector<ScreenSize> sizes = {{540, 960}, {1920, 1080}};
  // The depths are all above 0: at depth 0 every pixel would give the camera's own position, and
  // there would be no way back.
  const std::vector<Vector3> screenPoints = {
      {0, 0, 1}, {100, 700, 5}, {539, 3, 20}, {270, 480, 0.5f}};
  Camera& camera = TurnedCamera();
  for (const ScreenSize& size : sizes) {
    // The same camera is used at both sizes, so the mapping has to follow the current size and not
    // one kept from its creation.
    Screen::SetSize(size.width, size.height);
    for (const Vector3& screen : screenPoints) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      const Vector3 world = camera.ScreenToWorldPoint(screen);
      ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-2f);
      // The depth is the distance along the forward, whatever the screen size.
      EXPECT_NEAR(
          glm::dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward()),
          screen.z, 1e-3f);
    }
  }
}

// The field of view is vertical, so a wider screen shows more at the sides. At depth 1 the right
// edge is at tan(30 degrees), about 0.577, on the square screen and at twice that with aspect 2.
TEST_F(CameraTest, TheSameScreenPointMeansAWiderViewOnAWiderScreen) {
  Camera& camera = Create("Camera").AddComponent<Camera>();
  Screen::SetSize(100, 100);
  const float square = camera.ScreenToWorldPoint(Vector3(100, 50, 1)).x;
  Screen::SetSize(200, 100);
  EXPECT_NEAR(camera.ScreenToWorldPoint(Vector3(200, 50, 1)).x, 2.0f * square, 1e-5f);
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlaneAndPassesThroughThePoint) {
  Camera& camera = TurnedCamera();
  const Vector2 pixel(123, 456);
  const Ray ray = camera.ScreenPointToRay(pixel);
  const Transform& t = camera.GetTransform();
  // Measured along the forward, because the pixel is off centre and the ray's origin is therefore
  // more than 0.3 from the camera itself.
  EXPECT_NEAR(glm::dot(ray.Origin() - t.Position(), t.Forward()), 0.3f, 1e-4f);
  EXPECT_NEAR(glm::length(ray.Direction()), 1.0f, 1e-5f);
  const Vector3 farPoint = camera.ScreenToWorldPoint(Vector3(pixel, 30));
  // The direction has length 1, so GetPoint takes a plain distance. Going as far as the point is
  // away ends on it only if the ray really passes through it.
  const Vector3 onRay = ray.GetPoint(glm::length(farPoint - ray.Origin()));
  ExpectNear(onRay, farPoint, 1e-3f);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
  Camera& camera = TurnedCamera();
  const Vector3 world(3, -1, 12);
  const Vector4 clip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() * Vector4(world, 1);
  const Vector3 screen = camera.WorldToScreenPoint(world);
  // Dividing by w gives -1 to 1 across the screen, which is then scaled to pixels. The w itself is
  // the depth along the forward.
  EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 540, screen.x, 1e-2f);
  EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 960, screen.y, 1e-2f);
  EXPECT_NEAR(clip.w, screen.z, 1e-4f);
  // The near and far planes bound the depth range.
  const Transform& t = camera.GetTransform();
  for (const auto& [distance, ndcZ] :
       std::vector<std::pair<float, float>>{{0.3f, -1.0f}, {1000.0f, 1.0f}}) {
    const Vector4 onPlane = camera.ProjectionMatrix() * camera.WorldToCameraMatrix() *
                            Vector4(t.Position() + t.Forward() * distance, 1);
    EXPECT_NEAR(onPlane.z / onPlane.w, ndcZ, 1e-4f);
  }
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledMainCameraInHierarchyOrder) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // Three cameras that must be passed over come before First in the hierarchy: one not main, one
  // disabled and one on an inactive object. Choosing by order alone would therefore fail.
  SceneObject& rig = Create("Rig");
  Camera& notMain = Create("Ui", &rig).AddComponent<Camera>();
  notMain.SetIsMain(false);
  Camera& disabled = Create("Off", &rig).AddComponent<Camera>();
  disabled.SetEnabled(false);
  SceneObject& inactive = Create("Hidden", &rig);
  Camera& inactiveCamera = inactive.AddComponent<Camera>();
  inactive.SetActive(false);
  Camera& first = Create("First", &rig).AddComponent<Camera>();
  Camera& second = Create("Second").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  // First is still disabled, and Hidden lies under Rig, ahead of Second, so its camera takes over
  // as soon as it is active.
  inactive.SetActive(true);
  EXPECT_EQ(Camera::Main(), &inactiveCamera);
  (void)disabled;
}

TEST_F(CameraTest, ACameraInTheEyePlaneGivesFiniteScreenPoints) {
  Camera& camera = Create("Camera").AddComponent<Camera>();
  // The point is the camera's own position. Its depth is 0, and an unguarded perspective division
  // would give infinity or not-a-number.
  const Vector3 screen = camera.WorldToScreenPoint(Vector3(0, 0, 0));
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
  EXPECT_EQ(screen.z, 0.0f);
}

}  // namespace
}  // namespace Engine
