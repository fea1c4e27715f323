#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

template <class T>
class ClassBuilder;

// One key of an animation track: at `time` seconds into the clip the animated property is
// `value` (a position or scale; Euler angles in degrees for a rotation) or, for an
// activity track, `active`.
struct AnimationKey {
  float time = 0;
  Vector3 value{0, 0, 0};
  bool active = true;

  static void Reflect(ClassBuilder<AnimationKey>& c);
};

}  // namespace Engine
