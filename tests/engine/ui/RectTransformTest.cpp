/*
 * Checks the layout of canvas elements in two stages. The first tests read the scale factor and
 * the rectangles right after a change of screen size, with no frame stepped. The later ones step a
 * frame, which writes the layout into the transforms, and compare the positions with the camera's
 * own projection. They also pin down when a position set by code survives and what happens without
 * a camera.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

class RectTransformTest : public Testing::UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    int width, height;
    float match;
    float scale;
    Vector2 size;
  };
  // The sizes imply a reference of 1080 x 1920. On 1080 x 2400 the width ratio is 1 and the height
  // ratio 1.25; a match of 0.5 gives their geometric mean, sqrt(1.25) = 1.118034, and the canvas
  // size is the screen divided by it: 1080 / 1.118034 = 965.981.
  const std::vector<Case> cases = {
      {540, 960, 0.0f, 0.5f, {1080, 1920}},  // same aspect: both matches agree
      {540, 960, 1.0f, 0.5f, {1080, 1920}},
      {1080, 2400, 0.0f, 1.0f, {1080, 2400}},  // taller screen, width kept: more height
      {1080, 2400, 1.0f, 1.25f, {864, 1920}},  // height kept: less width
      {1080, 2400, 0.5f, 1.118034f, {965.981f, 2146.625f}},
  };
  for (const Case& c : cases) {
    Engine::Screen::SetSize(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                             std::to_string(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << what;
    EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-2f) << what;
    EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-2f) << what;
  }
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectAtTwoScreenSizes) {
  // A bar stretched over the top of the canvas, 200 high, 40 in from each side; a button
  // anchored to the bar's lower-right corner, pivot at its own lower right, lifted by 10.
  auto& bar = Element("Bar", CanvasObject(), {0, 0}, {-80, 200});
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetPivot({0.5f, 1});
  auto& button = Element("Button", bar.GetSceneObject(), {0, 10}, {300, 100});
  button.SetAnchorMin({1, 0});
  button.SetAnchorMax({1, 0});
  button.SetPivot({1, 0});
  auto& centred = Element("Centred", CanvasObject(), {0, -100}, {400, 400});

  struct Case {
    int width, height;
    Rect bar, button, centred;
  };
  // On 540 x 960 the canvas is 1080 x 1920, so the bar is 1080 - 80 = 1000 wide and starts at y =
  // 1920 - 200 = 1720. The button shares the bar's right edge, 1040, giving x = 1040 - 300 = 740
  // and y = 1720 + 10 = 1730. The centred one has y = 960 - 100 - 200 = 660.
  const std::vector<Case> cases = {
      {540, 960, {40, 1720, 1000, 200}, {740, 1730, 300, 100}, {340, 660, 400, 400}},
      {1080, 2400, {40, 2200, 1000, 200}, {740, 2210, 300, 100}, {340, 900, 400, 400}},
  };
  for (const Case& c : cases) {
    Engine::Screen::SetSize(c.width, c.height);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    ExpectRect(CanvasObject().GetComponent<Engine::RectTransform>()->CanvasRect(),
               Rect{0, 0, canvas->Size().x, canvas->Size().y}, what + " canvas");
    ExpectRect(bar.CanvasRect(), c.bar, what + " bar");
    ExpectRect(button.CanvasRect(), c.button, what + " button");
    ExpectRect(centred.CanvasRect(), c.centred, what + " centred");
  }
}

TEST_F(RectTransformTest, TransformsFollowTheLayoutOnTheCanvasPlane) {
  auto& panel = Element("Panel", CanvasObject(), {0, 0}, {400, 400});
  auto& corner = Element("Corner", panel.GetSceneObject(), {0, 0}, {10, 10});
  corner.SetAnchorMin({1, 1});
  corner.SetAnchorMax({1, 1});
  Step();

  // Every element's pivot, taken to the screen and back through the camera at the plane.
  for (Engine::RectTransform* element : {&panel, &corner}) {
    const Vector2 screen = canvas->CanvasToScreenPoint(element->PivotPoint());
    // The third component is the distance from the camera, here that of the canvas plane.
    const Engine::Vector3 expected = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    const Engine::Vector3 actual = element->GetTransform().Position();
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << element->Name();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << element->Name();
    EXPECT_NEAR(actual.z, 10.0f, 1e-3f) << element->Name();
    Engine::Vector3 reported;
    ASSERT_TRUE(element->TryGetWorldPosition(reported));
    EXPECT_NEAR(glm::distance(reported, actual), 0.0f, 1e-3f);
  }
  EXPECT_NEAR(panel.GetTransform().Position().x, 0.0f, 1e-4f);  // the canvas's centre
  EXPECT_GT(corner.GetTransform().Position().x, 0.0f);

  // Code that moves an element keeps it there while its layout stays the same ...
  corner.GetTransform().SetPosition({5, 5, 10});
  Step();
  // Compared exactly, since the step must leave the transform untouched.
  EXPECT_EQ(corner.GetTransform().Position(), Engine::Vector3(5, 5, 10));
  // ... and a change of the layout takes it back.
  panel.SetAnchoredPosition({100, 0});
  Step();
  Engine::Vector3 expected;
  ASSERT_TRUE(corner.TryGetWorldPosition(expected));
  EXPECT_NEAR(glm::distance(corner.GetTransform().Position(), expected), 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, NoCameraLeavesTransformsAlone) {
  // The camera component goes with its object, so the fixture's pointer must not be used from here
  // on.
  Engine::Object::DestroyNow(camera->GetSceneObject());
  auto& panel = Element("Panel", CanvasObject(), {200, 0}, {400, 400});
  panel.GetTransform().SetPosition({1, 2, 3});
  Step();
  EXPECT_EQ(panel.GetTransform().Position(), Engine::Vector3(1, 2, 3));
  Engine::Vector3 world;
  EXPECT_FALSE(panel.TryGetWorldPosition(world));
}

}  // namespace
