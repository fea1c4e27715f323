#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

// Where the portrait game sits in a window's drawable area: the largest rectangle of the
// game's aspect, centred, with bars on the other sides. Also turns window points (SDL's
// mouse coordinates: y down, possibly fewer than the drawable's pixels on high-DPI screens)
// into the game's pixels (origin at the bottom left of the rectangle, as Input reports).
struct Letterbox {
  int x = 0;
  int y = 0;  // from the bottom of the drawable area
  int width = 1;
  int height = 1;

  // `aspect` is width over height (9/16 for the portrait game).
  static Letterbox Fit(int drawableWidth, int drawableHeight, float aspect);

  // `pixelsPerPoint` is drawable size over window size, on each axis.
  Vector2 ToGamePixels(const Vector2& windowPoint, const Vector2& pixelsPerPoint,
                       int drawableHeight) const;
};

}  // namespace Engine
