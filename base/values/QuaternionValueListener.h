/*
 * Ties BaseValueListener to quaternions and QuaternionValue; whatever it does on a change is
 * inherited.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "base/values/QuaternionValue.h"

namespace Tavik::Base {

class QuaternionValueListener : public BaseValueListener<Engine::Quaternion, QuaternionValue> {
 public:
  using Super = BaseValueListener<Engine::Quaternion, QuaternionValue>;
};

}  // namespace Tavik::Base
