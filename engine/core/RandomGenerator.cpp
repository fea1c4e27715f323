/*
 * Expands a 64-bit seed into four state words, steps them with shifts, rotations and xors, and
 * scales the draws to a bound.
 */
#include "engine/core/RandomGenerator.h"

namespace Engine {

static uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void RandomGenerator::Seed(uint64_t seed) {
  // Two successive SplitMix outputs always differ, so the four words are never all zero, a state
  // the generator could not leave.
  const uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
}

static uint32_t Rotl(uint32_t x, int k) {
  // k must be from 1 to 31, since a shift by 32 is undefined.
  return (x << k) | (x >> (32 - k));
}

uint32_t RandomGenerator::NextUInt() {
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

uint32_t RandomGenerator::NextBelow(uint32_t bound) {
  if (bound == 0) return 0;
  // Lemire's multiply-and-reject: unbiased, one draw in the common case.
  uint64_t m = uint64_t(NextUInt()) * bound;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < bound) {
    // This is 2^32 mod bound in 32-bit arithmetic: bound 6 gives 4294967290 % 6 = 4, so low words
    // 0 to 3 are redrawn.
    const uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = uint64_t(NextUInt()) * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

}  // namespace Engine
