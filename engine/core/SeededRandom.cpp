/*
 * Shapes the draws of one generator into doubles and bounded integers.
 */
#include "engine/core/SeededRandom.h"

#include <stdexcept>

namespace Engine {

double SeededRandom::NextDouble() {
  // The two draws fill 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53
  // and never 1.
  const uint64_t bits = (uint64_t(generator_.NextUInt()) << 21) ^ (generator_.NextUInt() >> 11);
  return static_cast<double>(bits & ((uint64_t(1) << 53) - 1)) * (1.0 / 9007199254740992.0);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) throw std::out_of_range("SeededRandom::Next(): minValue > maxValue");
  if (minValue == maxValue) return minValue;
  // Subtracted in 64 bits: the full int32_t range spans 4294967295, which fits only the unsigned
  // type.
  const uint32_t span = static_cast<uint32_t>(int64_t(maxValue) - int64_t(minValue));
  return static_cast<int32_t>(int64_t(minValue) + generator_.NextBelow(span));
}

int32_t SeededRandom::Next() {
  return static_cast<int32_t>(generator_.NextBelow(0x7FFFFFFF));
}

}  // namespace Engine
