/*
 * Fits the game's rect into a drawable within the allowed aspect range, and maps window points and
 * pictures to such areas.
 */
#include "engine/render/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

int Rounded(float value) {
  // At least one pixel, so that a fitted side does not become zero.
  return std::max(1, static_cast<int>(std::lround(value)));
}

}  // namespace

ScreenFit ScreenFit::Of(int drawableWidth, int drawableHeight) {
  const int w = std::max(drawableWidth, 1);
  const int h = std::max(drawableHeight, 1);
  ScreenFit fit;
  fit.width = w;
  fit.height = h;
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  if (aspect > kWidest) fit.width = std::min(w, Rounded(static_cast<float>(h) * kWidest));
  if (aspect < kNarrowest) fit.height = std::min(h, Rounded(static_cast<float>(w) / kNarrowest));
  // An odd remainder leaves the extra pixel on the far side: 5 spare pixels give x = 2 and 3
  // beyond the rect.
  fit.x = (w - fit.width) / 2;
  fit.y = (h - fit.height) / 2;
  return fit;
}

bool ScreenFit::Fills(int drawableWidth, int drawableHeight) const {
  return x == 0 && y == 0 && width == drawableWidth && height == drawableHeight;
}

// Points outside the rect are not clamped: they come out negative or past its size.
Vector2 ScreenFit::ToGamePixels(const Vector2& windowPoint, const Vector2& pixelsPerPoint,
                                int drawableHeight) const {
  const Vector2 drawable = windowPoint * pixelsPerPoint;
  // Flipped so that y grows upwards from the rect's bottom edge.
  return {drawable.x - static_cast<float>(x), static_cast<float>(drawableHeight - y) - drawable.y};
}

Rect ScreenFit::Cover(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight) {
  const auto pw = static_cast<float>(std::max(pictureWidth, 1));
  const auto ph = static_cast<float>(std::max(pictureHeight, 1));
  const float area = static_cast<float>(std::max(areaWidth, 1)) /
                     static_cast<float>(std::max(areaHeight, 1));
  // The picture is wider than the area, so its sides are cropped: 400 by 200 for a square area
  // gives x = 100 and a width of 200.
  if (pw / ph > area) {
    const float used = ph * area;
    return Rect{(pw - used) / 2.0f, 0.0f, used, ph};
  }
  const float used = pw / area;
  return Rect{0.0f, (ph - used) / 2.0f, pw, used};
}

}  // namespace Engine
