/*
 * Makes BaseValue over std::string a distinct class with inherited behaviour.
 */
#pragma once

#include <string>

#include "base/values/BaseValue.h"

namespace Tavik::Base {

class StringValue : public BaseValue<std::string> {
 public:
  using Super = BaseValue<std::string>;
};

}  // namespace Tavik::Base
