/*
 * Draws signs, booleans and ranges from the engine's shared generator, so every call also shifts
 * what later users of that generator receive.
 */
#include "base/extensions/VortaRandomHelper.h"

#include "engine/core/Random.h"

namespace Tavik::Base {

using Engine::Random;

static bool PositiveSide(float value) {
  // A value of exactly 0.5 counts as positive here, whereas Bool returns false for it.
  return value - 0.5f >= 0.0f;
}

float VortaRandomHelper::Sign() {
  return static_cast<float>(SignAsInt());
}

int32_t VortaRandomHelper::SignAsInt() {
  return PositiveSide(Random::Value()) ? 1 : -1;
}

float VortaRandomHelper::SignedRange(float min, float max) {
  // The sign is drawn in its own statement before the size; swapping the two would change seeded
  // results. With range 2..5, a size of 3 gives 3 or -3.
  const bool positive = PositiveSide(Random::Value());
  const float size = Random::Range(min, max);
  return positive ? size : -size;
}

bool VortaRandomHelper::Bool() {
  return Random::Value() > 0.5f;
}

Engine::Vector3 VortaRandomHelper::Range(const Engine::Vector3& min, const Engine::Vector3& max) {
  // Separate statements: the order of the draws is part of the result.
  const float x = Random::Range(min.x, max.x);
  const float y = Random::Range(min.y, max.y);
  const float z = Random::Range(min.z, max.z);
  return {x, y, z};
}

}  // namespace Tavik::Base
