#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

class CanvasLayoutTest;
struct LayoutChange {
  const char* name;
  std::function<void(CanvasLayoutTest&)> make;
};
void PrintTo(const LayoutChange& change, std::ostream* out) {
  *out << change.name;
}

// A 400 x 400 panel right of the canvas's centre holding a 100 x 100 item, a text below the
// panel, laid out and left to settle.
class CanvasLayoutTest : public Testing::UiFixture {
 protected:
  CanvasLayoutTest() {
    Engine::Screen::SetSize(540, 960);
    panel = &Element("Panel", CanvasObject(), {200, 0}, {400, 400});
    item = &Element("Item", panel->GetSceneObject(), {0, 0}, {100, 100});
    item->GetSceneObject().AddComponent<Engine::Image>();
    text = &Element("Label", panel->GetSceneObject(), {0, -300}, {400, 80})
                .GetSceneObject()
                .AddComponent<Engine::TextField>();
    text->SetText("Hello");
    Step(3);
  }

  Vector2 ItemPlace() const {
    Vector2 point{-1, -1};
    EXPECT_TRUE(canvas->TryWorldToCanvasPoint(item->GetTransform().Position(), point));
    return point;
  }

  Engine::RectTransform* panel = nullptr;
  Engine::RectTransform* item = nullptr;
  Engine::TextField* text = nullptr;

 public:
  static std::vector<LayoutChange> Changes() {
    return {
        {"ItsRectangle", [](CanvasLayoutTest& t) { t.panel->SetAnchoredPosition({100, 50}); }},
        {"ItsSize", [](CanvasLayoutTest& t) { t.panel->SetSizeDelta({10, 10}); }},
        {"TheScreen", [](CanvasLayoutTest&) { Engine::Screen::SetSize(720, 960); }},
        {"TheCamera",
         [](CanvasLayoutTest& t) { t.camera->GetTransform().SetPosition({1, 0, 0}); }},
        {"TheCanvas", [](CanvasLayoutTest& t) { t.canvas->SetPlaneDistance(20); }},
        {"ATransformMovedByCode",
         [](CanvasLayoutTest& t) {
           t.panel->GetTransform().SetLocalPosition(t.panel->GetTransform().LocalPosition() +
                                                    Vector3{0.5f, 0, 0});
         }},
        {"ATween",
         [](CanvasLayoutTest& t) {
           t.world.Service<Engine::TweenRunner>().MoveLocal(
               t.panel->GetTransform(), t.panel->GetTransform().LocalPosition() + Vector3{1, 0, 0},
               0.1f);
         }},
        {"AnElementHidden", [](CanvasLayoutTest& t) { t.panel->GetSceneObject().SetActive(false); }},
        {"ATextChanged", [](CanvasLayoutTest& t) { t.text->SetText("Goodbye"); }},
        {"AnElementAdded",
         [](CanvasLayoutTest& t) { t.Element("New", t.CanvasObject(), {0, 0}, {10, 10}); }},
    };
  }
};

// A screen that stays as it is costs its canvases no layout, frame after frame.
TEST_F(CanvasLayoutTest, AFrameInWhichNothingChangedLaysNothingOut) {
  const long long before = canvas->Layouts();
  Step(10);
  EXPECT_EQ(canvas->Layouts(), before);
  // Setting what is already set is no change either.
  item->SetAnchoredPosition({0, 0});
  text->SetText("Hello");
  item->GetSceneObject().SetActive(true);
  Step(3);
  EXPECT_EQ(canvas->Layouts(), before);
}

class CanvasLayoutChangeTest : public CanvasLayoutTest,
                               public ::testing::WithParamInterface<LayoutChange> {};

// Each change the layout reads lays the canvas out again, and then it rests.
TEST_P(CanvasLayoutChangeTest, LaysTheCanvasOutAgainThenRests) {
  const long long before = canvas->Layouts();
  GetParam().make(*this);
  Step(10);
  EXPECT_GT(canvas->Layouts(), before);
  const long long settled = canvas->Layouts();
  Step(5);
  EXPECT_EQ(canvas->Layouts(), settled);
}

INSTANTIATE_TEST_SUITE_P(Changes, CanvasLayoutChangeTest,
                         ::testing::ValuesIn(CanvasLayoutTest::Changes()),
                         [](const ::testing::TestParamInfo<LayoutChange>& info) {
                           return info.param.name;
                         });

// What the layout does after each change is right: the item sits where its panel's new
// rectangle puts it, however the screen or the camera changed.
TEST_F(CanvasLayoutTest, TheItemFollowsItsPanelAndTheCameraAfterQuietFrames) {
  EXPECT_NEAR(ItemPlace().x, 740, 1e-2f);
  Step(5);
  panel->SetAnchoredPosition({-200, 100});
  Step();
  EXPECT_NEAR(ItemPlace().x, 340, 1e-2f);
  EXPECT_NEAR(ItemPlace().y, 1060, 1e-2f);
  Step(5);
  camera->GetTransform().SetPosition({3, 1, 0});
  Step();
  EXPECT_NEAR(ItemPlace().x, 340, 1e-2f) << "the canvas follows the camera";
  EXPECT_NEAR(ItemPlace().y, 1060, 1e-2f);
}

}  // namespace
