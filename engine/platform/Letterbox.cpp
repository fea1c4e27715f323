/*
 * Fits the game's rectangle into the drawable area and maps window points into it, with y counted
 * from the bottom.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight, float aspect) {
  const int w = std::max(drawableWidth, 1);
  const int h = std::max(drawableHeight, 1);
  Letterbox box;
  // Too wide, so the height limits: 1920x1080 at 9/16 gives 607.5, rounded to 608, and x = (1920 -
  // 608) / 2 = 656. Otherwise the width limits. Sizes stay at least 1.
  if (static_cast<float>(w) > static_cast<float>(h) * aspect) {
    box.height = h;
    box.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * aspect)));
  } else {
    box.width = w;
    box.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
  }
  box.x = (w - box.width) / 2;
  box.y = (h - box.height) / 2;
  return box;
}

Vector2 Letterbox::ToGamePixels(const Vector2& windowPoint, const Vector2& pixelsPerPoint,
                                int drawableHeight) const {
  const Vector2 drawable = windowPoint * pixelsPerPoint;
  // Flipped so that y grows upwards from the rectangle's bottom edge.
  return {drawable.x - static_cast<float>(x), static_cast<float>(drawableHeight - y) - drawable.y};
}

}  // namespace Engine
