/*
 * Makes a transition's fields known to the class builder. States, triggers and parameters stay
 * plain names here, which AnimatorController::Resolve turns into indices.
 */
#include "engine/animation/AnimatorTransition.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void AnimatorTransition::Reflect(ClassBuilder<AnimatorTransition>& c) {
  c.Field("from", &AnimatorTransition::from)
      .Field("fromAnyState", &AnimatorTransition::fromAnyState)
      .Field("to", &AnimatorTransition::to)
      .Field("trigger", &AnimatorTransition::trigger)
      .Field("conditions", &AnimatorTransition::conditions)
      .Field("exitTime", &AnimatorTransition::exitTime);
}

}  // namespace Engine
