#pragma once

#include <string>

namespace Engine {

template <class T>
class ClassBuilder;

enum class AnimatorParameterType { Trigger, Bool, Float };

// A named input of an animator controller, with its value when a controller starts.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  bool defaultBool = false;
  float defaultFloat = 0;

  // The starting value as the controller stores it: a bool or trigger as 1 or 0.
  float DefaultValue() const;

  static void Reflect(ClassBuilder<AnimatorParameter>& c);
};

}  // namespace Engine
