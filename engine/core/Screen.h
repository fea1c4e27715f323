#pragma once

namespace Engine {

// The size of the screen (or window) in pixels. A portrait phone screen until told otherwise.
class Screen {
 public:
  static int Width();
  static int Height();
  // Sizes below 1 are refused (std::invalid_argument).
  static void SetSize(int width, int height);
};

}  // namespace Engine
