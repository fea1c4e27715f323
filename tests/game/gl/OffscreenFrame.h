#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/gl/GlBackend.h"
#include "engine/platform/GameWindow.h"

namespace Testing {

// One frame of `world` drawn on a hidden 540 x 960 window of its own, so that the frames
// before it cost no drawing: `step` runs the frame, and its pixels come back as RGBA rows
// from the top.
inline std::vector<uint8_t> DrawOffscreen(Engine::World& world, const std::function<void()>& step,
                                          int& width, int& height) {
  Engine::GameWindow::Options options;
  options.width = 540;
  options.height = 960;
  options.shown = false;
  options.framesPerSecond = 0;
  Engine::GameWindow window(world, options);
  step();
  std::vector<uint8_t> rgba;
  window.Backend().ReadPixels(rgba, width, height);
  return rgba;
}

}  // namespace Testing
