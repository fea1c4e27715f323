#pragma once

#include "engine/core/LayerMask.h"

namespace Tavik::Base {

// The project's physics layers by name. Each constant's word is the layer's number, not its
// bit: turn it into a mask with LayerMaskHelper::GetMask before a query. The numbers match
// the layers the content puts its objects on.
class Layers {
 public:
  Layers() = delete;

  static constexpr Engine::LayerMask Default{0};
  static constexpr Engine::LayerMask TransparentFX{1};
  static constexpr Engine::LayerMask Ignore_Raycast{2};
  static constexpr Engine::LayerMask Water{4};
  static constexpr Engine::LayerMask UI{5};
  static constexpr Engine::LayerMask Flask{9};
  static constexpr Engine::LayerMask Ingredient{10};
  static constexpr Engine::LayerMask Debris{11};
  static constexpr Engine::LayerMask CauldronTrigger{16};
  static constexpr Engine::LayerMask UiCoinCounter{30};
};

}  // namespace Tavik::Base
