#pragma once

#include "base/math/Direction.h"

namespace Tavik::Base {

class DirectionHelper {
 public:
  DirectionHelper() = delete;

  // True for Up with Down and Left with Right, in either order; false for equal directions.
  static bool IsOpposite(Direction dir1, Direction dir2);
};

}  // namespace Tavik::Base
