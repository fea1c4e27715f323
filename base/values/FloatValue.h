/*
 * A value asset holding a float, 0 until first set.
 */
#pragma once

#include "base/values/BaseValue.h"

namespace Tavik::Base {

class FloatValue : public BaseValue<float> {
 public:
  using Super = BaseValue<float>;
};

}  // namespace Tavik::Base
