#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace Tavik::Base {

// Flat footprints of bounds. Width and height are max - min (not twice the extents), so
// they match the corners exactly even where rounding would make the two differ.
class BoundsExtensions {
 public:
  // The footprint on the ground plane: x from min.x to max.x, y from min.z to max.z.
  static Engine::Rect RectXZ(const Engine::Bounds& bounds);
  // x from min.x to max.x, y from min.y to max.y.
  static Engine::Rect RectXY(const Engine::Bounds& bounds);
};

}  // namespace Tavik::Base
