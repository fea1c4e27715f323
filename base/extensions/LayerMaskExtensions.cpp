#include "base/extensions/LayerMaskExtensions.h"

namespace Tavik::Base {

int32_t LayerMaskExtensions::Mask(Engine::LayerMask layerMask) {
  // Shifting in unsigned arithmetic keeps bit 31 (layer 31) free of overflow.
  const uint32_t layer = static_cast<uint32_t>(layerMask.value) & 31u;
  return static_cast<int32_t>(1u << layer);
}

}  // namespace Tavik::Base
