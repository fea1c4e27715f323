/*
 * Checks that a fitted element covers the screen's safe area, measured in pixels, across screen
 * shapes, canvas scales and parents. Screen size and safe area are shared state that the tests set
 * through Screen before a fitter is added or a frame is stepped. Children are laid out inside the
 * fitted rectangle, so they move with it. On a world space canvas the fitter must leave the
 * element's layout as it was.
 */
#include "engine/ui/SafeAreaFitter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Rect;

class SafeAreaFitterTest : public Testing::UiFixture {
 protected:
  // The element's rectangle in screen pixels.
  Rect PixelRect(const Engine::RectTransform& element) const {
    // CanvasRect is in canvas units; a width of 1080 at a scale of 0.5 is 540 pixels.
    const Rect rect = element.CanvasRect();
    const float scale = canvas->ScaleFactor();
    return Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
  }
};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.05f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.05f) << what;
}

TEST_F(SafeAreaFitterTest, CoversTheSafeAreaOnEveryScreenShapeWhateverItsParent) {
  struct Case {
    std::string name;
    int width, height;
    float match;
    std::optional<Rect> safeArea;  // none: the whole screen
    Rect expected;
  };
  // In the last case the area spans -50 to 1950 across and 100 to 3100 up; cut to 1080 x 1920 it
  // leaves x 0 to 1080 and y 100 to 1920, which is 1080 x 1820.
  const std::vector<Case> cases = {
      {"9:16 unset", 540, 960, 0.0f, std::nullopt, {0, 0, 540, 960}},
      {"9:21 notch and home bar", 1080, 2520, 0.0f, Rect{0, 102, 1080, 2286}, {0, 102, 1080, 2286}},
      {"3:4 matched by height", 1536, 2048, 1.0f, Rect{0, 40, 1536, 1968}, {0, 40, 1536, 1968}},
      {"landscape with side insets",
       2400,
       1080,
       0.5f,
       Rect{132, 0, 2136, 1080},
       {132, 0, 2136, 1080}},
      {"reaching past the screen is cut",
       1080,
       1920,
       0.0f,
       Rect{-50, 100, 2000, 3000},
       {0, 100, 1080, 1820}},
  };
  // A screen root straight below the canvas, and one below an off-centre parent of its own:
  // both end up over the safe area.
  Engine::RectTransform& offCentre = Element("OffCentre", CanvasObject(), {-150, 300}, {200, 50});
  for (const Case& c : cases) {
    Engine::Screen::SetSize(c.width, c.height);
    if (c.safeArea) Engine::Screen::SetSafeArea(*c.safeArea);
    canvas->SetMatchWidthOrHeight(c.match);
    for (Engine::SceneObject* parent : {&CanvasObject(), &offCentre.GetSceneObject()}) {
      // Made after the screen and the match are set, and checked with no frame in between: the fit
      // has to be in place once the component is added.
      Engine::SceneObject& root = Create("Root", parent);
      root.AddComponent<Engine::SafeAreaFitter>();
      ExpectRect(PixelRect(*root.GetComponent<Engine::RectTransform>()), c.expected,
                 c.name + " below " + parent->Name());
      Engine::Object::DestroyNow(root);
    }
  }
}

TEST_F(SafeAreaFitterTest, FollowsANewSafeAreaInTheNextFrameAndKeepsChildrenOutOfTheNotch) {
  Engine::Screen::SetSize(1080, 2520);
  Engine::SceneObject& root = Create("Root", &CanvasObject());
  root.AddComponent<Engine::SafeAreaFitter>();
  // A bar 150 high along the top of the screen's root.
  Engine::RectTransform& bar = Element("Bar", root, {0, 0}, {0, 150});
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetPivot({0.5f, 1});
  Step();
  // The bar's top edge lies on the top of the safe area: 2520 - 150 = 2370 here, then 102 + 2286 -
  // 150 = 2238 below the notch, and 1920 - 150 = 1770 on the last screen.
  ExpectRect(PixelRect(bar), {0, 2370, 1080, 150}, "no notch");

  Engine::Screen::SetSafeArea(Rect{0, 102, 1080, 2286});  // the platform tells of a notch
  Step();
  ExpectRect(PixelRect(bar), {0, 2238, 1080, 150}, "under the notch");

  Engine::Screen::SetSize(1080, 1920);  // turned to another screen: no safe area told yet
  Step();
  ExpectRect(PixelRect(bar), {0, 1770, 1080, 150}, "on the new screen");
}

TEST_F(SafeAreaFitterTest, LeavesElementsOfAWorldSpaceCanvasAlone) {
  // Set before the fitter is added, because on a screen canvas adding it is enough to fit the
  // element.
  canvas->SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
  Engine::Screen::SetSafeArea(Rect{0, 100, 540, 760});
  Engine::RectTransform& label = Element("Label", CanvasObject(), {10, 20}, {300, 40});
  label.GetSceneObject().AddComponent<Engine::SafeAreaFitter>();
  EXPECT_EQ(label.AnchoredPosition(), Engine::Vector2(10, 20));
  EXPECT_EQ(label.SizeDelta(), Engine::Vector2(300, 40));
}

}  // namespace
