#pragma once

#include <cstdint>

#include "engine/core/LayerMask.h"

namespace Tavik::Base {

class LayerMaskExtensions {
 public:
  // For a mask that holds a layer NUMBER rather than bits (as the project's layer constants
  // do): the single-layer mask 1 << (number mod 32). Negative numbers wrap the same way
  // (-1 is layer 31).
  static int32_t Mask(Engine::LayerMask layerMask);
};

}  // namespace Tavik::Base
