#pragma once

#include <cstdint>

#include "engine/core/SeededRandom.h"

namespace Tavik::Base {

// Floats, signs and booleans from a generator the caller owns. Each operation draws
// exactly one NextDouble (a uniform double in [0, 1)).
class SystemRandomExtensions {
 public:
  // The draw as a float; a draw just below 1 may round up to 1.
  static float NextFloat(Engine::SeededRandom& r);
  // (max - min) * draw + min, in float arithmetic.
  static float NextFloat(Engine::SeededRandom& r, float min, float max);
  // -1 for a draw below 0.5, otherwise 1.
  static float NextSign(Engine::SeededRandom& r);
  static int32_t NextSignAsInt(Engine::SeededRandom& r);
  // Whether the draw is 0.5 or more.
  static bool NextBool(Engine::SeededRandom& r);
};

}  // namespace Tavik::Base
