#include <gtest/gtest.h>

#include "engine/animation/AnimationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/HandOverlay.h"
#include "tests/game/ui/ScreensWorld.h"
#include "tests/support/MathExpectations.h"

namespace {

using Engine::Vector2;
using Testing::CallCounter;

// The hand overlay over two buttons: "Middle" where the hand is laid out (the middle of the
// canvas) and "Aside" away from it. The hand's picture is a raycast target in content.
class HandOverlayTest : public Testing::ScreensWorld {
 protected:
  HandOverlayTest() {
    AssetFromJson(R"({"type": "AnimatorController", "name": "HandAnimator",
        "parameters": [{"name": "Pressed", "type": "Bool"}],
        "states": [{"name": "Hand"}]})");
    Ui(R"({"name": "Buttons", "components": [)" + std::string(kFullRect) + R"(], "children": [)" +
       ButtonJson("Middle", 0, 0) + "," + ButtonJson("Aside", 300, -500) + "]}," +
       ScreenJson("HandOverlay", R"("hand": {"object": "Ui/HandOverlay/Hand"})",
                  R"({"name": "Hand", "components": [
                      {"type": "RectTransform", "sizeDelta": [150, 150]},
                      {"type": "Image", "raycastTarget": true},
                      {"type": "AnimationController", "controller": {"asset": "HandAnimator"}}],
                    "children": [{"name": "Finger", "components": [
                      {"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"}]}]})"));
    Find("Buttons/Middle").GetComponent<Engine::Button>()->OnClick().AddListener(middle.Handler());
    Find("Buttons/Aside").GetComponent<Engine::Button>()->OnClick().AddListener(aside.Handler());
  }

  Engine::SceneObject& Hand() { return Find("HandOverlay/Hand"); }
  bool Pressed() { return Hand().GetComponent<Engine::AnimationController>()->GetBool("Pressed"); }

  CallCounter middle, aside;
};

TEST_F(HandOverlayTest, TheHandFollowsThePointerOnTheCanvasPlaneAndShowsThePress) {
  for (const Vector2& pointer : {Vector2{100, 700}, Vector2{270, 480}, Vector2{500, 20}}) {
    PointAt(pointer);
    Step();
    Testing::ExpectNear(Hand().GetTransform().Position(),
                        camera->ScreenToWorldPoint({pointer.x, pointer.y, 10.0f}));
    // Drawn there too, and it stays there while the layout stays.
    const Vector2 drawn = PixelsOf(Hand());
    EXPECT_NEAR(drawn.x, pointer.x, 1e-2f);
    EXPECT_NEAR(drawn.y, pointer.y, 1e-2f);
  }
  EXPECT_FALSE(Pressed());
  Press(Vector2{100, 100});
  EXPECT_TRUE(Pressed());
  Step(3);
  EXPECT_TRUE(Pressed()) << "while held";
  Release(Vector2{120, 100});
  EXPECT_FALSE(Pressed());
}

TEST_F(HandOverlayTest, TheHandTakesNoPressWhereverItIs) {
  for (const Engine::Image* picture : Hand().GetComponentsInChildren<Engine::Image>(true))
    EXPECT_FALSE(picture->RaycastTarget()) << picture->Name();
  // Under the hand where it follows the pointer, and at its layout place.
  Tap(Find("Buttons/Aside"));
  EXPECT_EQ(aside.count, 1);
  Tap(Find("Buttons/Middle"));
  EXPECT_EQ(middle.count, 1);
}

}  // namespace
