/*
 * Follows a BoolValue asset and passes its changes on as bool.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "base/values/BoolValue.h"

namespace Tavik::Base {

class BoolValueListener : public BaseValueListener<bool, BoolValue> {
 public:
  using Super = BaseValueListener<bool, BoolValue>;
};

}  // namespace Tavik::Base
