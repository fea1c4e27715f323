#pragma once

namespace Engine {

// The size of a world's screen (or window) in pixels: a portrait phone until told otherwise.
struct ScreenSize {
  int width = 540;
  int height = 960;
};

}  // namespace Engine
