#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace Tavik::Base {

// Rounding to steps and angle helpers. A component type only by descent: every operation
// is static and nothing makes an instance.
//
// Divisions are float divisions. Rounding goes to the nearest whole number with halves to
// the even neighbour (12.5 / 5 = 2.5 rounds to 2). The integer variants turn the rounded
// quotient into an int32_t and multiply by the step as integers; a quotient or product
// beyond the int32_t range saturates at its nearest end, and a not-a-number quotient (as
// from a zero step with f = 0) counts as 0. A zero step in the float variants gives the
// float results of dividing by zero.
class MiscMath : public Engine::Component {
 public:
  using Super = Engine::Component;
  // The turn about z that takes +y onto (direction.x, direction.y) and keeps +z: the look
  // rotation towards +z with that up vector. A zero direction gives the identity.
  static Engine::Quaternion LookRotation2D(const Engine::Vector2& direction);
  // angle - 360 above 180 degrees (once, so 540 gives 180), otherwise angle unchanged.
  static float GetShortAngle(float angle);

  static float RoundTo(float f, float roundTo);
  static int32_t RoundToInt(float f, int32_t roundTo);
  static float FloorTo(float f, float floorTo);
  static int32_t FloorToInt(float f, int32_t floorTo);
  static float CeilTo(float f, float ceilTo);
  static int32_t CeilToInt(float f, int32_t ceilTo);
};

}  // namespace Tavik::Base
