#pragma once

#include <cstdint>

namespace Tavik::Base {

// One of four screen directions.
enum class Direction : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace Tavik::Base
