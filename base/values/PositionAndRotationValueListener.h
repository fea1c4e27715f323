/*
 * Pairs the pose struct with PositionAndRotationValue as BaseValueListener's two arguments, adding
 * no members.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "base/values/PositionAndRotationValue.h"

namespace Tavik::Base {

class PositionAndRotationValueListener
    : public BaseValueListener<PositionAndRotation, PositionAndRotationValue> {};

}  // namespace Tavik::Base
