/*
 * Clamps points to rectangles and derives grown or shifted rectangles, returning new values and
 * leaving the arguments alone.
 */
#include "base/extensions/RectExtensions.h"

namespace Tavik::Base {

// Not std::clamp: that needs min <= max, which a rectangle of negative size breaks.
static float ClampCoordinate(float value, float min, float max) {
  // Not-a-number fails both comparisons and comes back unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

Engine::Vector2 RectExtensions::Clamp(const Engine::Rect& rect, const Engine::Vector2& position) {
  return {ClampCoordinate(position.x, rect.XMin(), rect.XMax()),
          ClampCoordinate(position.y, rect.YMin(), rect.YMax())};
}

Engine::Rect RectExtensions::Expand(const Engine::Rect& rect, float amount) {
  // The origin moves back by amount, so the size must grow by twice that for the far sides to move
  // out too: x 2 and width 10 with amount 1 give x 1 and width 12, so 2..12 becomes 1..13.
  return Engine::Rect{rect.x - amount, rect.y - amount, rect.width + 2 * amount,
                      rect.height + 2 * amount};
}

Engine::Rect RectExtensions::Translate(const Engine::Rect& rect, const Engine::Vector2& amount) {
  return Engine::Rect{rect.x + amount.x, rect.y + amount.y, rect.width, rect.height};
}

}  // namespace Tavik::Base
