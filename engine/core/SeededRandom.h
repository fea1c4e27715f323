#pragma once

#include <cstdint>

#include "engine/core/RandomGenerator.h"

namespace Engine {

// A random generator object the caller owns and seeds.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : generator_(seed) {}
  // Uniform in [0, 1).
  double NextDouble();
  // Uniform integer with minValue <= i < maxValue; minValue when they are equal.
  // std::out_of_range when minValue > maxValue.
  int32_t Next(int32_t minValue, int32_t maxValue);
  // Uniform non-negative integer below 2^31 - 1.
  int32_t Next();

 private:
  RandomGenerator generator_;
};

}  // namespace Engine
