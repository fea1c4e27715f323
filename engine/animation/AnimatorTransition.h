#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A move from one state (or from any state) to another. It fires when everything it asks
// for holds: its trigger is set, every condition passes, and with `exitTime` the state's
// clip has played to its end. A trigger is consumed by the transition it fires.
struct AnimatorTransition {
  std::string from;  // a state's name; ignored with fromAnyState
  bool fromAnyState = false;
  std::string to;
  std::string trigger;  // empty: no trigger needed
  std::vector<AnimatorCondition> conditions;
  bool exitTime = false;

  static void Reflect(ClassBuilder<AnimatorTransition>& c);
};

}  // namespace Engine
