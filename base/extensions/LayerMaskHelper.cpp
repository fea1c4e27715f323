/*
 * Folds layer numbers into a bit mask; layers 0 and 3 give 9, and a repeated layer changes
 * nothing.
 */
#include "base/extensions/LayerMaskHelper.h"

namespace Tavik::Base {

int32_t LayerMaskHelper::GetMask(std::span<const int32_t> layers) {
  uint32_t mask = 0;
  for (const int32_t layer : layers) {
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // or more is undefined.
    if (layer >= 0 && layer <= 31) mask |= 1u << layer;
  }
  return static_cast<int32_t>(mask);
}

int32_t LayerMaskHelper::GetMaskExcluding(std::span<const int32_t> layers) {
  return ~GetMask(layers);
}

}  // namespace Tavik::Base
