#pragma once

#include "base/values/BaseValue.h"

namespace Tavik::Base {

class BoolValue : public BaseValue<bool> {};

}  // namespace Tavik::Base
