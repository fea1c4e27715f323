/*
 * Makes BaseValue over a whole pose a distinct class; its behaviour is all inherited.
 */
#pragma once

#include "base/values/BaseValue.h"
#include "base/values/PositionAndRotation.h"

namespace Tavik::Base {

class PositionAndRotationValue : public BaseValue<PositionAndRotation> {
 public:
  using Super = BaseValue<PositionAndRotation>;
};

}  // namespace Tavik::Base
