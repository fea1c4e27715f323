/*
 * A value asset holding an int32_t, 0 until first set.
 */
#pragma once

#include <cstdint>

#include "base/values/BaseValue.h"

namespace Tavik::Base {

class IntValue : public BaseValue<int32_t> {
 public:
  using Super = BaseValue<int32_t>;
};

}  // namespace Tavik::Base
