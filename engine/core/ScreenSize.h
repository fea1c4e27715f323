#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace Engine {

// The size of a world's screen (or window) in pixels: a portrait phone until told otherwise.
// The safe area is the part of it that no notch, rounded corner or system bar covers, in
// pixels with the origin at the bottom left like the pointer; none set means the whole
// screen.
struct ScreenSize {
  int width = 540;
  int height = 960;
  std::optional<Rect> safeArea;
};

}  // namespace Engine
