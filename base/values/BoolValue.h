/*
 * A value asset holding a bool, false until first set.
 */
#pragma once

#include "base/values/BaseValue.h"

namespace Tavik::Base {

class BoolValue : public BaseValue<bool> {
 public:
  using Super = BaseValue<bool>;
};

}  // namespace Tavik::Base
