/*
 * Snaps floats to multiples of a step and offers two angle helpers. The rounding methods divide by
 * the step, make the quotient whole and multiply back: the float variants in float, the integer
 * ones through TimesStep, which works in 64 bits. No state is kept between calls.
 */
#include "base/math/MiscMath.h"

#include <cmath>
#include <limits>

namespace Tavik::Base {

namespace {

// Halves to even: nearbyint under the default rounding mode, which the engine never changes.
float RoundHalfToEven(float value) {
  return std::nearbyint(value);
}

// `rounded` (already whole) as an int32_t times the step, saturating instead of overflowing.
int32_t TimesStep(float rounded, int32_t step) {
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  int64_t quotient = 0;
  // As a float, highest becomes 2147483648, so >= catches every value whose cast would not fit.
  if (rounded >= static_cast<float>(highest)) {
    quotient = highest;
  } else if (rounded <= static_cast<float>(lowest)) {
    quotient = lowest;
  } else if (!std::isnan(rounded)) {  // not-a-number stays 0
    quotient = static_cast<int64_t>(rounded);
  }
  // Two 32-bit factors cannot overflow 64 bits; 2147483647 * 2 is formed exactly, then clamped to
  // 2147483647.
  const int64_t product = quotient * step;
  return static_cast<int32_t>(product < lowest ? lowest : product > highest ? highest : product);
}

}  // namespace

Engine::Quaternion MiscMath::LookRotation2D(const Engine::Vector2& direction) {
  return Engine::LookRotation(Engine::Vector3(0.0f, 0.0f, 1.0f),
                              Engine::Vector3(direction.x, direction.y, 0.0f));
}

float MiscMath::GetShortAngle(float angle) {
  // 270 gives -90, while -270 stays -270.
  return angle > 180.0f ? angle - 360.0f : angle;
}

float MiscMath::RoundTo(float f, float roundTo) {
  return RoundHalfToEven(f / roundTo) * roundTo;
}

int32_t MiscMath::RoundToInt(float f, int32_t roundTo) {
  return TimesStep(RoundHalfToEven(f / static_cast<float>(roundTo)), roundTo);
}

float MiscMath::FloorTo(float f, float floorTo) {
  // Floors towards minus infinity: -7 with step 5 gives -2 * 5 = -10.
  return std::floor(f / floorTo) * floorTo;
}

int32_t MiscMath::FloorToInt(float f, int32_t floorTo) {
  return TimesStep(std::floor(f / static_cast<float>(floorTo)), floorTo);
}

float MiscMath::CeilTo(float f, float ceilTo) {
  // -7 with step 5 gives -1 * 5 = -5.
  return std::ceil(f / ceilTo) * ceilTo;
}

int32_t MiscMath::CeilToInt(float f, int32_t ceilTo) {
  return TimesStep(std::ceil(f / static_cast<float>(ceilTo)), ceilTo);
}

}  // namespace Tavik::Base
