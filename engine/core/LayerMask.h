#pragma once

#include <cstdint>

namespace Engine {

// A set of physics layers as a 32-bit word, bit n for layer n (-1 selects every layer).
// It converts to and from its word, so a mask and an int are used alike. Some masks hold
// a layer number in place of bits; LayerMaskExtensions::Mask turns those into a bit.
struct LayerMask {
  int32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t word) : value(word) {}
  constexpr operator int32_t() const { return value; }
};

}  // namespace Engine
