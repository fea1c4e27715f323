#pragma once

#include <cstdint>

namespace Engine {

// The way a filled Image grows with its fill amount: along an axis, or as a sweep around
// a corner (90), an edge's middle (180) or the centre (360).
enum class FillMethod : int32_t {
  Horizontal = 0,
  Vertical = 1,
  Radial90 = 2,
  Radial180 = 3,
  Radial360 = 4
};

}  // namespace Engine
