#pragma once

#include "engine/math/Gradient.h"

namespace Tavik::Base {

class GradientExtensions {
 public:
  GradientExtensions() = delete;

  // A new gradient running the other way: key i of n becomes key n - 1 - i at time
  // 1 - time, for colour and alpha keys alike. The mode is not carried over: the result
  // has the default one (Blend). The given gradient is left as it is.
  static Engine::Gradient Reverse(const Engine::Gradient& gradient);
};

}  // namespace Tavik::Base
