/*
 * Ties the content names of a state's three fields to its members for the class builder.
 */
#include "engine/animation/AnimatorState.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void AnimatorState::Reflect(ClassBuilder<AnimatorState>& c) {
  c.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("speed", &AnimatorState::speed);
}

}  // namespace Engine
