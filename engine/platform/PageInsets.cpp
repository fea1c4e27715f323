/*
 * Fetches the browser's four edge insets and turns them from window points into a rectangle of
 * drawable pixels, cut to the game's box and measured from its corner.
 */
#include "engine/platform/PageInsets.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
extern "C" {
// library.js: the insets as four floats, top, right, bottom, left.
void potion_page_safe_insets(float* insets);
}
#endif

namespace Engine {

namespace {

float Size(float inset) {
  return std::isfinite(inset) ? std::max(inset, 0.0f) : 0.0f;
}

// [low, high] within [from, to], shifted so that `from` is 0.
void Clip(float& low, float& high, float from, float to) {
  // With a box from 100 to 500, a low of 40 becomes 0 and a high of 450 becomes 350.
  low = std::clamp(low, from, to) - from;
  high = std::clamp(high, from, to) - from;
  // Insets that overlap leave high below low; the span then shrinks to nothing at low instead of
  // going negative.
  high = std::max(high, low);
}

}  // namespace

PageInsets PageInsets::Read() {
  PageInsets insets;
#ifdef __EMSCRIPTEN__
  float sides[4] = {};
  potion_page_safe_insets(sides);
  insets = PageInsets{sides[0], sides[1], sides[2], sides[3]};
#endif
  return insets;
}

Rect PageInsets::InGame(const ScreenFit& box, const Vector2& pixelsPerPoint, int drawableWidth,
                        int drawableHeight) const {
  float xmin = Size(left) * pixelsPerPoint.x;
  float xmax = static_cast<float>(drawableWidth) - Size(right) * pixelsPerPoint.x;
  // y grows upwards here, so the bottom inset sets the minimum.
  float ymin = Size(bottom) * pixelsPerPoint.y;
  float ymax = static_cast<float>(drawableHeight) - Size(top) * pixelsPerPoint.y;
  Clip(xmin, xmax, static_cast<float>(box.x), static_cast<float>(box.x + box.width));
  Clip(ymin, ymax, static_cast<float>(box.y), static_cast<float>(box.y + box.height));
  return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

}  // namespace Engine
