#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace Engine {

// Helpers for polylines.
class LineUtility {
 public:
  LineUtility() = delete;

  // Ramer-Douglas-Peucker simplification: keeps the first and the last point, and every
  // point that lies farther than `tolerance` from the segment between the kept points on
  // either side of it. The kept points come out in their original order; `out` is
  // replaced (it may be `points` itself). An empty list gives an empty one; a negative
  // tolerance keeps every point.
  static void Simplify(const std::vector<Vector2>& points, float tolerance,
                       std::vector<Vector2>& out);
  // The same, handing out the indexes of the kept points in increasing order.
  static void Simplify(const std::vector<Vector2>& points, float tolerance,
                       std::vector<int>& indicesToKeep);
};

}  // namespace Engine
