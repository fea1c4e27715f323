/*
 * Follows a ColorValue asset and passes its changes on as Engine::Color.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "base/values/ColorValue.h"

namespace Tavik::Base {

class ColorValueListener : public BaseValueListener<Engine::Color, ColorValue> {
 public:
  using Super = BaseValueListener<Engine::Color, ColorValue>;
};

}  // namespace Tavik::Base
