#pragma once

#include <string>

namespace Engine {

template <class T>
class ClassBuilder;

// How a condition tests its parameter: a bool is true / false, a float above / below the
// threshold.
enum class ConditionMode { True, False, Greater, Less };

// One test on a bool or float parameter that a transition needs to hold.
struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::True;
  float threshold = 0;

  // Whether a parameter holding `value` passes.
  bool Holds(float value) const;

  static void Reflect(ClassBuilder<AnimatorCondition>& c);
};

}  // namespace Engine
