/*
 * Binds the generic listener to 32-bit integers and IntValue, adding only the Super alias.
 */
#pragma once

#include <cstdint>

#include "base/values/BaseValueListener.h"
#include "base/values/IntValue.h"

namespace Tavik::Base {

class IntValueListener : public BaseValueListener<int32_t, IntValue> {
 public:
  using Super = BaseValueListener<int32_t, IntValue>;
};

}  // namespace Tavik::Base
