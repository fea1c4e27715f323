#pragma once

#include <cstdint>

namespace Engine {

// The engine's shared random generator, one per world, seedable for reproducible runs
// (std::logic_error without a current world).
class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform in [min, max], both ends included (the order of min and max does not matter).
  static float Range(float min, float max);
  // Uniform integer with min <= i < max; min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
};

}  // namespace Engine
