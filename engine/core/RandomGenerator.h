#pragma once

#include <cstdint>

namespace Engine {

// A small, fast pseudo-random generator (xoshiro128**) with a 64-bit seed. The same seed
// gives the same sequence on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextUInt();
  // Uniform in [0, bound); bound 0 gives 0.
  uint32_t NextBelow(uint32_t bound);

 private:
  uint32_t s_[4];
};

}  // namespace Engine
