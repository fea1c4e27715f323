#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A state of an animator controller: the clip it plays and how fast (1: as made).
struct AnimatorState {
  std::string name;
  Ref<AnimationClip> clip;  // none: the state shows nothing and counts as ended at once
  float speed = 1;

  static void Reflect(ClassBuilder<AnimatorState>& c);
};

}  // namespace Engine
