#pragma once

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Tavik::Base {
class UiElementsCollection;
}

namespace Testing {

// A screen the layout is tried on: its size and safe area in pixels (origin at the bottom
// left), and how many pixels make a point. A point is the unit touch targets are measured in,
// about 1/160 inch (0.16 mm): 48 points are about 7.6 mm, a fingertip.
struct LayoutScreen {
  std::string name;
  int width = 0;
  int height = 0;
  float pixelsPerPoint = 1.0f;
  Engine::Rect safeArea;
};

// The canvas the screens are laid out on, as the content's UI manager has it.
struct LayoutCanvas {
  Engine::Vector2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
};

// Lays every screen template of a collection out on each screen and reports what a player
// could not press well: a button (its own rectangle, shown or hidden) under 48 points on a
// side, reaching past the screen or out of the safe area, or overlapping another button of
// the same screen. Each problem is one line, "9:16 GameOverPanel/Retry: ...".
class LayoutCheck {
 public:
  static constexpr float kMinButtonPoints = 48.0f;

  // Portrait phones 360 points wide (the narrowest common phone, so the strictest) at 3
  // pixels a point, 9:21, 9:16 and 3:4, each with a notch of 44 points at the top and a home
  // bar of 34 points at the bottom outside the safe area.
  static std::vector<LayoutScreen> NotchedPhones();

  // Runs in the current world, which holds the collection's templates; the screen is left as
  // the last one tried.
  static std::vector<std::string> Run(const Tavik::Base::UiElementsCollection& screens,
                                      const LayoutCanvas& canvas = {},
                                      const std::vector<LayoutScreen>& shapes = NotchedPhones());
  // Loads a content folder into the current world (the game's classes registered) and runs
  // the check on every screen collection in it; the content's own problems come first.
  static std::vector<std::string> RunOnFolder(
      const std::string& folder, const LayoutCanvas& canvas = {},
      const std::vector<LayoutScreen>& shapes = NotchedPhones());
};

}  // namespace Testing
