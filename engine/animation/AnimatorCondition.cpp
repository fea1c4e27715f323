/*
 * Tests a single parameter value, passed as a float whatever the parameter's kind.
 */
#include "engine/animation/AnimatorCondition.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

bool AnimatorCondition::Holds(float value) const {
  switch (mode) {
    case ConditionMode::True:
      return value != 0;
    case ConditionMode::False:
      return value == 0;
    case ConditionMode::Greater:
      // Strict, as Less is: a value equal to the threshold passes neither test.
      return value > threshold;
    case ConditionMode::Less:
      return value < threshold;
  }
  // Reached only if mode holds a number outside the enum.
  return false;
}

void AnimatorCondition::Reflect(ClassBuilder<AnimatorCondition>& c) {
  c.Field("parameter", &AnimatorCondition::parameter)
      .Field("mode", &AnimatorCondition::mode)
      .Field("threshold", &AnimatorCondition::threshold);
}

}  // namespace Engine
