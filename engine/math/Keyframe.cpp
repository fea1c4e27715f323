/*
 * Describes a curve key to a ClassBuilder in one chain of Field calls, including the weights that
 * evaluation does not use.
 */
#include "engine/math/Keyframe.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void Keyframe::Reflect(ClassBuilder<Keyframe>& c) {
  c.Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Field("inWeight", &Keyframe::inWeight)
      .Field("outWeight", &Keyframe::outWeight);
}

}  // namespace Engine
