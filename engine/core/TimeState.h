#pragma once

#include <cstdint>

namespace Engine {

// The world's clocks, in seconds. Scaled time stops at time scale 0; unscaled time does not.
struct TimeState {
  double time = 0;          // scaled time since the world started
  double unscaledTime = 0;  // real time since the world started
  double fixedTime = 0;     // scaled time of the last fixed step
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace Engine
