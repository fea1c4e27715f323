#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/MathExpectations.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// A 200 x 100 canvas placed in the shop at (1, 0, 6), turned 30 degrees about y and scaled 2,
// at 0.01 units per canvas unit; a 40 x 20 row with a button sits 50 right of and 25 above
// its centre. The fixture's camera at the origin looks at it along +z.
class CanvasTest : public Testing::UiFixture {
 protected:
  Engine::SceneObject& LabelCanvas(const std::string& renderMode) {
    return FromJson(R"({"name": "Label", "position": [1, 0, 6], "rotation": [0, 30, 0],
        "scale": [2, 2, 2], "components": [
          {"type": "Canvas", "renderMode": ")" +
                    renderMode + R"(", "unitsPerPixel": 0.01, "planeDistance": 6},
          {"type": "RectTransform", "sizeDelta": [200, 100]}],
        "children": [{"name": "Row", "components": [
          {"type": "RectTransform", "anchoredPosition": [50, 25], "sizeDelta": [40, 20]},
          {"type": "Image"}, {"type": "Button"}]}]})");
  }
  static Engine::Transform& Row(Engine::SceneObject& label) {
    return *label.GetTransform().Find("Row");
  }
  // Where the row's centre belongs: 0.5 right of and 0.25 above the canvas's centre in its
  // own (scaled) space.
  static Vector3 RowPlace(const Engine::SceneObject& label) {
    return label.GetTransform().TransformPoint({0.5f, 0.25f, 0.0f});
  }

  // Counts the clicks of the label's row in `clicks`.
  void CountClicks(Engine::SceneObject& label) {
    Row(label).GetSceneObject().GetComponent<Engine::Button>()->OnClick().AddListener(
        clicks.Handler());
  }

  void Click(Vector2 at) {
    world.GetInput().SetPointerPosition(at);
    world.GetInput().PressPrimary();
    Step();
    world.GetInput().ReleasePrimary();
    Step();
  }

  Testing::ClickCounter clicks;
};

TEST_F(CanvasTest, AWorldSpaceRowKeepsItsPlaceWhenTheCameraMoves) {
  struct Case {
    const char* renderMode;
    bool staysInTheShop;
  };
  const std::vector<Case> cases = {{"WorldSpace", true}, {"ScreenSpaceCamera", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderMode);
    camera->GetTransform().SetPositionAndRotation({0, 0, 0}, Engine::Quaternion(1, 0, 0, 0));
    Engine::SceneObject& label = LabelCanvas(c.renderMode);
    Step();
    const Vector3 before = Row(label).Position();

    camera->GetTransform().SetPositionAndRotation({3, 2, -4}, Engine::Euler({10, 20, 0}));
    Step();

    if (c.staysInTheShop) {
      Testing::ExpectNear(before, RowPlace(label));
      Testing::ExpectNear(Row(label).Position(), before);
      Testing::ExpectSameRotation(label.GetTransform().Rotation(), Engine::Euler({0, 30, 0}));
    } else {
      EXPECT_GT(glm::distance(Row(label).Position(), before), 1.0f) << "follows the camera";
    }
    Engine::Object::DestroyNow(label);
  }
}

TEST_F(CanvasTest, APointerOverAWorldSpaceButtonReachesItThroughTheMainCamera) {
  Engine::SceneObject& label = LabelCanvas("WorldSpace");
  CountClicks(label);
  Step();
  const Vector3 onRow = camera->WorldToScreenPoint(RowPlace(label));
  const Vector3 beside = camera->WorldToScreenPoint(label.GetTransform().Position());

  struct Case {
    const char* name;
    Vector3 cameraAt;
    Vector2 pointer;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"on the row", {0, 0, 0}, {onRow.x, onRow.y}, 1},
      {"on the canvas beside the row", {0, 0, 0}, {beside.x, beside.y}, 0},
      // Looking straight ahead from just in front of the row: the plane lies behind.
      {"the canvas behind the camera", RowPlace(label) + Vector3(0, 0, 3), {270, 480}, 0},
  };
  for (const Case& c : cases) {
    clicks.count = 0;
    camera->GetTransform().SetPositionAndRotation(c.cameraAt, Engine::Quaternion(1, 0, 0, 0));
    Click(c.pointer);
    EXPECT_EQ(clicks.count, c.clicks) << c.name;
  }
}

TEST_F(CanvasTest, TheDrawingMatrixPlacesCanvasPointsWhereTheCanvasDoes) {
  Engine::SceneObject& label = LabelCanvas("WorldSpace");
  auto& canvas = *label.GetComponent<Engine::Canvas>();
  const Engine::Matrix4x4 toWorld = canvas.CanvasToWorldMatrix();
  // The corners, the pivot (the canvas's centre) and the row's centre.
  for (Vector2 point :
       {Vector2{0, 0}, Vector2{200, 100}, Vector2{0, 100}, Vector2{100, 50}, Vector2{150, 75}}) {
    Vector3 placed;
    ASSERT_TRUE(canvas.TryCanvasToWorldPoint(point, placed));
    Testing::ExpectNear(Vector3(toWorld * Engine::Vector4(point, 0.0f, 1.0f)), placed);
  }
  Testing::ExpectNear(Vector3(toWorld * Engine::Vector4(150, 75, 0, 1)), RowPlace(label));
}

TEST_F(CanvasTest, ARowMovedByCodeOnAWorldSpaceCanvasIsHitWhereItIs) {
  Engine::SceneObject& label = LabelCanvas("WorldSpace");
  CountClicks(label);
  Step();
  const Vector3 laid = camera->WorldToScreenPoint(RowPlace(label));
  const Vector3 movedTo = label.GetTransform().TransformPoint({-0.5f, -0.25f, 0.0f});
  Row(label).SetPosition(movedTo);
  Step();
  Click({laid.x, laid.y});
  EXPECT_EQ(clicks.count, 0);
  const Vector3 moved = camera->WorldToScreenPoint(movedTo);
  Click({moved.x, moved.y});
  EXPECT_EQ(clicks.count, 1);
}

}  // namespace
