#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

static RandomGenerator& Shared() {
  return World::Current().SharedRandom();
}

void Random::InitState(uint64_t seed) {
  Shared().Seed(seed);
}

float Random::Value() {
  // 24 bits give every float step of [0, 1] the same weight, and 1 itself is reachable.
  return static_cast<float>(Shared().NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  // Rounding can carry min + (max - min) * 1 past max; the range is closed at both ends.
  const float value = min + (max - min) * Value();
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(int64_t(max) - int64_t(min));
  return static_cast<int32_t>(int64_t(min) + Shared().NextBelow(span));
}

}  // namespace Engine
