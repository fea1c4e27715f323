#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

namespace Tavik::Base {

// A layer number given as an integer or as a layer constant (Engine::LayerMask).
template <class L>
concept LayerNumber = std::is_convertible_v<L, int32_t> && !std::is_floating_point_v<L>;

// Builds layer masks from layer numbers.
class LayerMaskHelper {
 public:
  // Bit n set for every listed layer number n; numbers outside 0..31 add nothing. An empty
  // list gives 0.
  static int32_t GetMask(std::span<const int32_t> layers);
  template <LayerNumber... Layer>
  static int32_t GetMask(Layer... layers) {
    const int32_t list[] = {0, static_cast<int32_t>(layers)...};  // a leading 0: never empty
    return GetMask(std::span<const int32_t>(list).subspan(1));
  }

  // Every layer except the listed ones: the complement of GetMask(layers).
  static int32_t GetMaskExcluding(std::span<const int32_t> layers);
  template <LayerNumber... Layer>
  static int32_t GetMaskExcluding(Layer... layers) {
    return ~GetMask(layers...);
  }
};

}  // namespace Tavik::Base
