#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Engine {

// Where the portrait game is drawn in a drawable area (a window's or a page's canvas, in
// pixels): the whole area for any portrait shape from 9:21 to 3:4, which the cameras and the
// user interface adapt to; a wider area gets the game centred at 3:4, a narrower one the game
// centred at 9:21, with the backdrop around it. The same rule maps the pointer: window points
// (y down, possibly fewer than the drawable's pixels on high-DPI screens) become the game's
// pixels (origin at the bottom left of the drawn rect, as Input reports).
struct ScreenFit {
  static constexpr float kNarrowest = 9.0f / 21.0f;  // width / height
  static constexpr float kWidest = 3.0f / 4.0f;

  int x = 0;
  int y = 0;  // from the bottom of the drawable area
  int width = 1;
  int height = 1;

  static ScreenFit Of(int drawableWidth, int drawableHeight);

  // Whether the game covers the whole drawable area, leaving no backdrop to show.
  bool Fills(int drawableWidth, int drawableHeight) const;

  // `pixelsPerPoint` is drawable size over window size, on each axis.
  Vector2 ToGamePixels(const Vector2& windowPoint, const Vector2& pixelsPerPoint,
                       int drawableHeight) const;

  // The part of a picture of `pictureWidth` x `pictureHeight` pixels that covers an area of
  // the given size without stretching: all of it along one axis, its middle along the other.
  static Rect Cover(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight);
};

}  // namespace Engine
