/*
 * Derives floats, signs and booleans from a caller's generator, whose state advances with each
 * call, so the order of calls affects the results.
 */
#include "base/extensions/SystemRandomExtensions.h"

namespace Tavik::Base {

float SystemRandomExtensions::NextFloat(Engine::SeededRandom& r) {
  return static_cast<float>(r.NextDouble());
}

float SystemRandomExtensions::NextFloat(Engine::SeededRandom& r, float min, float max) {
  // With min 2 and max 6, a draw of 0.25 gives 4 * 0.25 + 2 = 3.
  return (max - min) * NextFloat(r) + min;
}

float SystemRandomExtensions::NextSign(Engine::SeededRandom& r) {
  return static_cast<float>(NextSignAsInt(r));
}

int32_t SystemRandomExtensions::NextSignAsInt(Engine::SeededRandom& r) {
  // A draw of exactly 0.5 counts as positive, the same split as NextBool.
  return r.NextDouble() < 0.5 ? -1 : 1;
}

bool SystemRandomExtensions::NextBool(Engine::SeededRandom& r) {
  return r.NextDouble() >= 0.5;
}

}  // namespace Tavik::Base
