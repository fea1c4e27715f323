/*
 * A value asset holding an Engine::Color, shared by reference between components.
 */
#pragma once

#include "base/values/BaseValue.h"
#include "engine/math/Color.h"

namespace Tavik::Base {

class ColorValue : public BaseValue<Engine::Color> {
 public:
  using Super = BaseValue<Engine::Color>;
};

}  // namespace Tavik::Base
