/*
 * Checks how a light's view-projection is fitted to the shadow casters a camera can see. Each test
 * calls Begin with a light direction and the camera, Add for each box with its world matrix and a
 * caster flag, then Finish with the map's side in texels; the matrix and the texel size are read
 * after that. Boxes added with the flag false only receive shadows: they must neither widen the
 * map nor bring one about.
 */
#include "engine/render/ShadowProjection.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

const Vector3 kToLight{-0.35f, 0.8f, -0.48f};

// A camera at the origin looking along +z (as the engine's cameras look), 60 degrees high.
Matrix4x4 CameraViewProjection() {
  const Matrix4x4 view = glm::lookAtLH(Vector3(0), Vector3(0, 0, 1), Vector3(0, 1, 0));
  return glm::perspectiveLH(glm::radians(60.0f), 0.5f, 0.1f, 60.0f) * view;
}

Bounds Box(const Vector3& centre, float size) {
  Bounds box;
  box.center = centre;
  box.SetSize(Vector3(size));
  return box;
}

Vector3 Clip(const ShadowProjection& fit, const Vector3& world) {
  const Vector4 clip = fit.ViewProjection() * Vector4(world, 1.0f);
  return Vector3(clip) / clip.w;
}

bool InMap(const Vector3& clip) {
  return glm::all(glm::lessThanEqual(glm::abs(clip), Vector3(1.0f)));
}

TEST(ShadowProjectionTest, CastersInViewAndTheSurfacesBelowThemLieInTheMap) {
  ShadowProjection fit;
  fit.Begin(kToLight, CameraViewProjection());
  fit.Add(Box({0, 0, 0}, 1), glm::translate(Matrix4x4(1), Vector3(0.5f, -1, 6)), true);
  fit.Add(Box({0, 0, 0}, 1), glm::translate(Matrix4x4(1), Vector3(-1, -1, 8)), true);
  // The rightmost matrix applies first: the box moves to (0, -30, 0.6), then the scale takes its
  // centre to (0, -3, 6) and its size to 10 x 0.1 x 10.
  fit.Add(Box({0, 0, 0}, 1), glm::scale(Matrix4x4(1), Vector3(10, 0.1f, 10)) *
                                 glm::translate(Matrix4x4(1), Vector3(0, -30, 0.6f)),
          false);
  ASSERT_TRUE(fit.Finish(1024));
  for (const Vector3& corner : {Vector3(1, -0.5f, 6.5f), Vector3(0, -1.5f, 5.5f),
                                Vector3(-1.5f, -0.5f, 8.5f)})
    EXPECT_TRUE(InMap(Clip(fit, corner))) << corner.x << " " << corner.y << " " << corner.z;
  // The floor below lies deeper than every caster, and within the map's depths.
  const Vector3 floor = Clip(fit, Vector3(0.5f, -3, 6));
  EXPECT_LE(std::abs(floor.z), 1.0f);
  EXPECT_GT(floor.z, Clip(fit, Vector3(0.5f, -1, 6)).z);
}

TEST(ShadowProjectionTest, ACasterOutOfViewWidensNothingAndOnlyCastersFitTheMap) {
  const auto texel = [](bool farCaster, bool bigReceiver) {
    ShadowProjection fit;
    fit.Begin(kToLight, CameraViewProjection());
    fit.Add(Box({0, -1, 6}, 1), Matrix4x4(1), true);
    // At z = 6 the view reaches 6 * tan(30°) * 0.5, about 1.7, to each side, so a cube at x = 200
    // is far outside it.
    if (farCaster) fit.Add(Box({200, -1, 6}, 1), Matrix4x4(1), true);  // far out to the right
    if (bigReceiver) fit.Add(Box({0, -2, 6}, 20), Matrix4x4(1), false);
    EXPECT_TRUE(fit.Finish(512));
    return fit.TexelSize();
  };
  const float alone = texel(false, false);
  // The map spans about the cube (at most its diagonal), not the room.
  EXPECT_LE(alone, std::sqrt(3.0f) / 511);
  EXPECT_FLOAT_EQ(texel(true, false), alone);
  EXPECT_FLOAT_EQ(texel(false, true), alone);
}

TEST(ShadowProjectionTest, WithoutCastersThereIsNoMap) {
  ShadowProjection fit;
  fit.Begin(kToLight, CameraViewProjection());
  fit.Add(Box({0, -1, 6}, 1), Matrix4x4(1), false);
  EXPECT_FALSE(fit.Finish(1024));
}

}  // namespace
}  // namespace Engine
