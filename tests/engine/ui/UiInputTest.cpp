#include "engine/ui/UiInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Vector2;

// Two overlapping 200 x 100 buttons in the middle of the canvas, B a later sibling 100 to
// the right of A. On the 540 x 960 screen a canvas unit is half a pixel.
class UiInputTest : public Testing::UiFixture {
 protected:
  static constexpr Vector2 kOnlyA{230, 480};
  static constexpr Vector2 kOnlyB{350, 480};
  static constexpr Vector2 kBoth{300, 480};
  static constexpr Vector2 kNothing{10, 10};

  UiInputTest() {
    a = &MakeButton("A", {0, 0});
    b = &MakeButton("B", {100, 0});
    a->OnClick().AddListener(clicksA.Handler());
    b->OnClick().AddListener(clicksB.Handler());
  }

  Engine::Button& MakeButton(const std::string& name, Vector2 offset) {
    Engine::SceneObject& object =
        Element(name, CanvasObject(), offset, {200, 100}).GetSceneObject();
    object.AddComponent<Engine::Image>();
    return object.AddComponent<Engine::Button>();
  }

  void Press(Vector2 at) {
    world.GetInput().SetPointerPosition(at);
    world.GetInput().PressPrimary();
    Step();
  }
  void Release(Vector2 at) {
    world.GetInput().SetPointerPosition(at);
    world.GetInput().ReleasePrimary();
    Step();
  }
  bool OverUi(Vector2 at) {
    world.GetInput().SetPointerPosition(at);
    return Engine::UiInput::IsPointerOverUi(world);
  }

  Engine::Button* a = nullptr;
  Engine::Button* b = nullptr;
  Testing::ClickCounter clicksA, clicksB;
};

TEST_F(UiInputTest, PressAndReleaseOverTheSameTopmostClickableButtonIsOneClick) {
  struct Case {
    std::string name;
    Vector2 press, release;
    bool aInteractable, bInteractable;
    int expectedA, expectedB;
  };
  const std::vector<Case> cases = {
      {"press and release on A", kOnlyA, kOnlyA, true, true, 1, 0},
      {"press on A, release on B", kOnlyA, kOnlyB, true, true, 0, 0},
      {"press on B, release on A", kOnlyB, kOnlyA, true, true, 0, 0},
      {"press on A, release off the UI", kOnlyA, kNothing, true, true, 0, 0},
      {"press off the UI, release on A", kNothing, kOnlyA, true, true, 0, 0},
      {"the later sibling B takes the overlap", kBoth, kBoth, true, true, 0, 1},
      {"press on A, release where B covers A", kOnlyA, kBoth, true, true, 0, 0},
      {"a button that is not interactable", kOnlyA, kOnlyA, false, true, 0, 0},
      {"a blocked B still covers A", kBoth, kBoth, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    clicksA.count = clicksB.count = 0;
    a->SetInteractable(c.aInteractable);
    b->SetInteractable(c.bInteractable);
    Press(c.press);
    Step(3);  // holding changes nothing
    Release(c.release);
    Step();
    EXPECT_EQ(clicksA.count, c.expectedA) << c.name;
    EXPECT_EQ(clicksB.count, c.expectedB) << c.name;
  }
}

TEST_F(UiInputTest, PressAndReleaseInOneFrameIsAClick) {
  world.GetInput().SetPointerPosition(kOnlyA);
  world.GetInput().PressPrimary();
  world.GetInput().ReleasePrimary();
  Step();
  EXPECT_EQ(clicksA.count, 1);
}

TEST_F(UiInputTest, AButtonThatStopsBeingClickableWhileHeldIsNotClicked) {
  Press(kOnlyA);
  a->SetInteractable(false);
  Release(kOnlyA);
  a->SetInteractable(true);
  Press(kOnlyA);
  a->SetEnabled(false);
  Release(kOnlyA);
  EXPECT_EQ(clicksA.count, 0);
}

TEST_F(UiInputTest, TheUiTakesThePointerOnlyWhereARaycastTargetIs) {
  EXPECT_TRUE(OverUi(kOnlyA));
  EXPECT_TRUE(OverUi(kBoth));
  EXPECT_FALSE(OverUi(kNothing));

  // A text over nothing takes the pointer only when told to.
  Engine::SceneObject& label =
      Element("Label", CanvasObject(), {-400, -800}, {100, 100}).GetSceneObject();
  auto& text = label.AddComponent<Engine::TextField>();
  const Vector2 onLabel{70, 80};
  EXPECT_FALSE(OverUi(onLabel));
  text.SetRaycastTarget(true);
  EXPECT_TRUE(OverUi(onLabel));

  // Hidden graphics, a graphic that is no raycast target and a disabled canvas let it through.
  b->GetSceneObject().SetActive(false);
  a->GetComponent<Engine::Image>()->SetRaycastTarget(false);
  EXPECT_FALSE(OverUi(kBoth));
  a->GetComponent<Engine::Image>()->SetRaycastTarget(true);
  canvas->SetEnabled(false);
  EXPECT_FALSE(OverUi(kOnlyA));
}

TEST_F(UiInputTest, AGraphicOfAChildClicksTheButtonAboveIt) {
  // A itself no longer takes the pointer; a 50 x 50 icon in its middle does.
  a->GetComponent<Engine::Image>()->SetRaycastTarget(false);
  Element("Icon", a->GetSceneObject(), {0, 0}, {50, 50})
      .GetSceneObject()
      .AddComponent<Engine::Image>();
  const Vector2 onIcon{265, 480};  // left of B, which is drawn over the icon
  Press(onIcon);
  Release(onIcon);
  Press(kOnlyA);
  Release(kOnlyA);
  EXPECT_EQ(clicksA.count, 1);
}

TEST_F(UiInputTest, AnElementMovedByCodeIsHitWhereItIsAndTakesItsChildrenAlong) {
  // A, with a 50 x 50 icon in its middle, moved by code from the middle to the lower left.
  Engine::Image& icon = Element("Icon", a->GetSceneObject(), {0, 0}, {50, 50})
                            .GetSceneObject()
                            .AddComponent<Engine::Image>();
  a->GetComponent<Engine::Image>()->SetRaycastTarget(false);
  Step();                              // laid out
  const Vector2 onIconLaid{262, 480};  // left of B
  EXPECT_TRUE(OverUi(onIconLaid));
  const Vector2 movedTo{100, 200};
  Engine::Vector3 place;
  ASSERT_TRUE(canvas->TryCanvasToWorldPoint(canvas->ScreenToCanvasPoint(movedTo), place));
  a->GetTransform().SetPosition(place);
  Step();

  EXPECT_FALSE(OverUi(onIconLaid));  // its layout place is free
  EXPECT_EQ(world.FindService<Engine::UiInput>()->Raycast(movedTo), &icon);
  Press(movedTo);
  Release(movedTo);
  EXPECT_EQ(clicksA.count, 1);
  // The icon stays in its place on A: the layout does not pull it back to A's old place.
  EXPECT_NEAR(glm::distance(icon.GetTransform().Position(), a->GetTransform().Position()), 0.0f,
              1e-3f);

  // A change of A's layout takes it back, and the pointer with it.
  a->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-10, 0});
  Step();
  EXPECT_FALSE(OverUi(movedTo));
  EXPECT_TRUE(OverUi(onIconLaid));
}

TEST(UiInputWithoutCanvasTest, NothingIsUnderThePointer) {
  Engine::World world;
  EXPECT_FALSE(Engine::UiInput::IsPointerOverUi(world));
}

}  // namespace
