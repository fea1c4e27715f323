/*
 * Makes two value classes and the direction enum known to the engine's content system, in one
 * call.
 */
#include "base/math/BaseMathTypes.h"

#include "base/math/Direction.h"
#include "base/math/MinMax.h"
#include "base/math/Prs.h"
#include "engine/content/ClassBuilder.h"

namespace Tavik::Base {

void RegisterBaseMathTypes() {
  Engine::RegisterClass<MinMax>();
  Engine::RegisterClass<Prs>();
  Engine::RegisterEnum<Direction>();
}

}  // namespace Tavik::Base
