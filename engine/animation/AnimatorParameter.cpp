/*
 * Gives a parameter its starting value in the single float form that conditions and transitions
 * test.
 */
#include "engine/animation/AnimatorParameter.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

float AnimatorParameter::DefaultValue() const {
  switch (type) {
    case AnimatorParameterType::Trigger:
      // A trigger starts unset whatever the two default fields hold.
      return 0;
    case AnimatorParameterType::Bool:
      return defaultBool ? 1.0f : 0.0f;
    case AnimatorParameterType::Float:
      return defaultFloat;
  }
  // Covers a type outside the enum.
  return 0;
}

void AnimatorParameter::Reflect(ClassBuilder<AnimatorParameter>& c) {
  c.Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultBool", &AnimatorParameter::defaultBool)
      .Field("defaultFloat", &AnimatorParameter::defaultFloat);
}

}  // namespace Engine
