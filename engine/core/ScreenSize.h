#pragma once

#include <optional>

#include "engine/math/Rect.h"

namespace Engine {

// The size of a world's screen (or window) in pixels: a portrait phone until told otherwise.
// The safe area is the part of it that no notch, rounded corner or system bar covers, in
// pixels with the origin at the bottom left like the pointer; none set means the whole
// screen.
struct ScreenSize {
  // The largest side a screen may have, whoever asks for it: a recording, the command line or
  // a screenshot. Its pixels (256 MiB at 4 bytes) are as many as anybody would draw.
  static constexpr int kMaxSide = 8192;

  int width = 540;
  int height = 960;
  std::optional<Rect> safeArea;
};

}  // namespace Engine
