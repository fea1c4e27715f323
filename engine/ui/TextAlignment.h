#pragma once

#include <cstdint>

namespace Engine {

// Where a text sits in its rectangle.
enum class TextAlignment : int32_t {
  TopLeft = 0,
  Top = 1,
  TopRight = 2,
  Left = 3,
  Center = 4,
  Right = 5,
  BottomLeft = 6,
  Bottom = 7,
  BottomRight = 8
};

}  // namespace Engine
