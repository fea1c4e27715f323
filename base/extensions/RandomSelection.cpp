/*
 * Adapts the engine's shared generator to the draw(min, max) form that Pick and Shuffle call.
 */
#include "base/extensions/RandomSelection.h"

#include "engine/core/Random.h"

namespace Tavik::Base {

int32_t RandomSelection::FromShared(int32_t min, int32_t max) {
  return Engine::Random::Range(min, max);
}

}  // namespace Tavik::Base
