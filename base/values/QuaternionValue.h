/*
 * Makes BaseValue over a quaternion a distinct class, adding only the Super alias.
 */
#pragma once

#include "base/values/BaseValue.h"
#include "engine/math/MathTypes.h"

namespace Tavik::Base {

class QuaternionValue : public BaseValue<Engine::Quaternion> {
 public:
  using Super = BaseValue<Engine::Quaternion>;
};

}  // namespace Tavik::Base
