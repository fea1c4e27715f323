#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// The size of the current world's screen (or window) in pixels (ScreenSize), and the part of
// it the user interface may use.
class Screen {
 public:
  static int Width();
  static int Height();
  // Sizes below 1 are refused (std::invalid_argument). A new size drops the safe area set
  // for the old one: the platform tells the size first, then the area.
  static void SetSize(int width, int height);
  // The safe area in pixels (origin at the bottom left), within the screen: the whole screen
  // unless one was set.
  static Rect SafeArea();
  // Sizes that are negative or not finite, and corners that are not finite, are refused
  // (std::invalid_argument); a rect reaching past the screen is cut to it when read.
  static void SetSafeArea(const Rect& pixels);
};

}  // namespace Engine
