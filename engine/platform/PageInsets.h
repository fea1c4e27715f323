#pragma once

#include "engine/math/Rect.h"
#include "engine/render/ScreenFit.h"

namespace Engine {

// How far the page's notch, rounded corners and home bar reach into the canvas from each
// edge, in window points, as the page's style knows them (env(safe-area-inset-*)); nothing
// reaches into a desktop window. The window makes the game's safe area of them.
struct PageInsets {
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;

  // The page's insets now; all 0 outside a browser.
  static PageInsets Read();

  // The safe area in the game's pixels (origin at the bottom left of `box`, as
  // Screen::SafeArea): the drawable area the insets leave free, within the box the game is
  // drawn in. An inset that is not a finite size counts as none.
  Rect InGame(const ScreenFit& box, const Vector2& pixelsPerPoint, int drawableWidth,
              int drawableHeight) const;
};

}  // namespace Engine
