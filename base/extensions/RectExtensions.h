#pragma once

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Tavik::Base {

class RectExtensions {
 public:
  // Each coordinate brought into x..x + width, respectively y..y + height: below the
  // minimum gives the minimum, otherwise above the maximum gives the maximum (so with a
  // negative size every point not below the minimum ends on the maximum).
  static Engine::Vector2 Clamp(const Engine::Rect& rect, const Engine::Vector2& position);
  // Every side moved out by amount (in by a negative amount, which can make the size negative).
  static Engine::Rect Expand(const Engine::Rect& rect, float amount);
  static Engine::Rect Translate(const Engine::Rect& rect, const Engine::Vector2& amount);
};

}  // namespace Tavik::Base
