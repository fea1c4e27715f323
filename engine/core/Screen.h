#pragma once

namespace Engine {

// The size of the current world's screen (or window) in pixels (ScreenSize).
class Screen {
 public:
  static int Width();
  static int Height();
  // Sizes below 1 are refused (std::invalid_argument).
  static void SetSize(int width, int height);
};

}  // namespace Engine
