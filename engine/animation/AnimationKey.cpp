/*
 * Binds the names "time", "value" and "active" to a key's members for the class builder.
 */
#include "engine/animation/AnimationKey.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void AnimationKey::Reflect(ClassBuilder<AnimationKey>& c) {
  c.Field("time", &AnimationKey::time)
      .Field("value", &AnimationKey::value)
      .Field("active", &AnimationKey::active);
}

}  // namespace Engine
