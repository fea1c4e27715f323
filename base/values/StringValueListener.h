/*
 * Ties BaseValueListener to std::string and StringValue; the two arguments must name the same
 * value type.
 */
#pragma once

#include <string>

#include "base/values/BaseValueListener.h"
#include "base/values/StringValue.h"

namespace Tavik::Base {

class StringValueListener : public BaseValueListener<std::string, StringValue> {
 public:
  using Super = BaseValueListener<std::string, StringValue>;
};

}  // namespace Tavik::Base
