/*
 * Follows a FloatValue asset and passes its changes on as float.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "base/values/FloatValue.h"

namespace Tavik::Base {

class FloatValueListener : public BaseValueListener<float, FloatValue> {
 public:
  using Super = BaseValueListener<float, FloatValue>;
};

}  // namespace Tavik::Base
