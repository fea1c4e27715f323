/*
 * Makes every panel of a collection under a temporary canvas, once for each screen shape, and
 * turns each broken button rule into one line of text. Run sets the screen size and safe area
 * first, then makes the panel; PlaceButtons reads the paths and pixel rectangles of its buttons,
 * and CheckButtons holds them against the shape and against one another. RunOnFolder loads content
 * and passes each collection it finds to Run. The current world and the Screen settings are shared
 * state that these calls change.
 */
#include "tests/game/ui/LayoutCheck.h"

#include <cstdio>

#include "base/ui/UiElementsCollection.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

namespace {

// A laid-out button: where it is named and drawn, in pixels.
struct PlacedButton {
  std::string path;
  Engine::Rect pixels;
};

// The slack favours the button throughout: Inside and the minimum size accept a miss this small,
// and Overlap ignores a common strip this thin.
constexpr float kTolerance = 0.01f;  // pixels: what float layout may be off by

// Climbs from the element to the root and puts each parent's name in front, the root's included,
// which gives "IngamePanel/Small". For the root itself the path is just its name.
std::string PathOf(const Engine::Transform& element, const Engine::Transform& root) {
  std::string path = element.GetSceneObject().Name();
  for (const Engine::Transform* t = &element; t != &root && t->Parent();) {
    t = t->Parent();
    path = t->GetSceneObject().Name() + "/" + path;
  }
  return path;
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.XMin() >= outer.XMin() - kTolerance && inner.YMin() >= outer.YMin() - kTolerance &&
         inner.XMax() <= outer.XMax() + kTolerance && inner.YMax() <= outer.YMax() + kTolerance;
}

// The two must share ground on both axes. Buttons that only touch do not count: with x from 0 to
// 100 and from 100 to 200, the test 100 < 100 - 0.01 fails.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  return a.XMin() < b.XMax() - kTolerance && b.XMin() < a.XMax() - kTolerance &&
         a.YMin() < b.YMax() - kTolerance && b.YMin() < a.YMax() - kTolerance;
}

// Rounds to one decimal: 100 pixels at 3 pixels a point give "33.3". pixelsPerPoint must not be
// zero.
std::string Points(float pixels, float pixelsPerPoint) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(pixels / pixelsPerPoint));
  return text;
}

std::vector<PlacedButton> PlaceButtons(Engine::SceneObject& screen, const Engine::Canvas& canvas) {
  std::vector<PlacedButton> placed;
  // CanvasRect is in canvas units and the shapes are in pixels, so every rectangle is multiplied
  // by this factor. It is read anew on each call because it depends on the screen size that Run
  // has just set.
  const float scale = canvas.ScaleFactor();
  // The argument true takes in inactive objects, so hidden buttons are measured as well.
  for (const Engine::Button* button : screen.GetComponentsInChildren<Engine::Button>(true)) {
    const auto* element = button->GetComponent<Engine::RectTransform>();
    const std::string path = PathOf(button->GetTransform(), screen.GetTransform());
    // Without a RectTransform there is nothing to measure; the button still goes on the list, with
    // a default rectangle, instead of being dropped.
    if (!element) {
      placed.push_back({path, Engine::Rect{}});
      continue;
    }
    const Engine::Rect rect = element->CanvasRect();
    placed.push_back({path, Engine::Rect{rect.x * scale, rect.y * scale, rect.width * scale,
                                         rect.height * scale}});
  }
  return placed;
}

// The rules are independent, so one button can add several lines, in the order size, screen, safe
// area, overlaps.
void CheckButtons(const std::vector<PlacedButton>& buttons, const LayoutScreen& shape,
                  std::vector<std::string>& problems) {
  const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(shape.width),
                            static_cast<float>(shape.height)};
  // At 3 pixels a point this is 48 * 3 - 0.01 = 143.99 pixels.
  const float least = LayoutCheck::kMinButtonPoints * shape.pixelsPerPoint - kTolerance;
  for (size_t i = 0; i < buttons.size(); ++i) {
    const PlacedButton& button = buttons[i];
    const std::string where = shape.name + " " + button.path + ": ";
    const Engine::Rect& r = button.pixels;
    // One short side is enough to fail. Written as a negated >=, the test also catches a size that
    // is NaN, which a plain < would let through.
    if (!(r.width >= least && r.height >= least)) {
      problems.push_back(where + Points(r.width, shape.pixelsPerPoint) + " x " +
                         Points(r.height, shape.pixelsPerPoint) + " points, under 48");
    }
    if (!Inside(r, screen)) problems.push_back(where + "reaches off the screen");
    if (!Inside(r, shape.safeArea)) problems.push_back(where + "reaches out of the safe area");
    // Starting at i + 1 compares each pair once and never a button with itself; the line is filed
    // under the button that comes first.
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      if (Overlap(r, buttons[j].pixels)) problems.push_back(where + "overlaps " + buttons[j].path);
    }
  }
}

}  // namespace

std::vector<LayoutScreen> LayoutCheck::NotchedPhones() {
  constexpr float kPixelsPerPoint = 3.0f;
  constexpr int kWidth = 360 * 3;
  // With the notch below, this leaves a safe area on 9:16 that starts at y = 102 and is 1920 - 102
  // - 132 = 1686 pixels high, so it ends at 1788.
  constexpr float kHomeBar = 34.0f * kPixelsPerPoint;
  constexpr float kNotch = 44.0f * kPixelsPerPoint;
  std::vector<LayoutScreen> shapes;
  // The heights follow from the width of 1080, for example 1080 * 16 / 9 = 1920. Only the first
  // entry spells out std::pair; it fixes the element type that the braces after it convert to.
  for (const auto& [name, height] : {std::pair{"9:21", 2520}, {"9:16", 1920}, {"3:4", 1440}}) {
    const Engine::Rect safe{0.0f, kHomeBar, static_cast<float>(kWidth),
                            static_cast<float>(height) - kHomeBar - kNotch};
    shapes.push_back({name, kWidth, height, kPixelsPerPoint, safe});
  }
  return shapes;
}

std::vector<std::string> LayoutCheck::Run(const Tavik::Base::UiElementsCollection& screens,
                                          const LayoutCanvas& canvas,
                                          const std::vector<LayoutScreen>& shapes) {
  std::vector<std::string> problems;
  Engine::SceneObject& root = Engine::World::Current().CreateSceneObject("LayoutCanvas");
  auto& drawn = root.AddComponent<Engine::Canvas>();
  drawn.SetReferenceResolution(canvas.referenceResolution);
  drawn.SetMatchWidthOrHeight(canvas.matchWidthOrHeight);
  for (const LayoutScreen& shape : shapes) {
    // Size and safe area have to be in place before the panel is made, since its layout and the
    // canvas scale depend on them.
    Engine::Screen::SetSize(shape.width, shape.height);
    Engine::Screen::SetSafeArea(shape.safeArea);
    for (const Engine::Ref<Tavik::Base::BasePanel>& screen : screens.Panels()) {
      // Each screen alone, made anew on this screen shape, as the UI manager makes it.
      Tavik::Base::BasePanel& instance =
          Engine::Instantiate(screen.Value(), &root.GetTransform(), Engine::Vector3{0, 0, 0},
                              Engine::IdentityRotation());
      Engine::SceneObject& object = instance.GetSceneObject();
      CheckButtons(PlaceButtons(object, drawn), shape, problems);
      // Destroyed at once, so that the canvas holds one panel at a time.
      Engine::Object::DestroyNow(object);
    }
  }
  Engine::Object::DestroyNow(root);
  return problems;
}

std::vector<std::string> LayoutCheck::RunOnFolder(const std::string& folder,
                                                  const LayoutCanvas& canvas,
                                                  const std::vector<LayoutScreen>& shapes) {
  Engine::World& world = Engine::World::Current();
  std::vector<std::string> problems;
  // Load problems do not stop the check; they are put on the list, and whatever did load is still
  // laid out.
  for (const Engine::ContentProblem& problem : Engine::ContentLoader::LoadFolder(world, folder))
    problems.push_back(problem.ToString());
  for (const auto* screens : world.FindAllLoaded<Tavik::Base::UiElementsCollection>()) {
    for (std::string& problem : Run(*screens, canvas, shapes))
      problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace Testing
