#pragma once

#include <cstdint>

namespace Engine {

// The current world's clocks. Inside a fixed step, DeltaTime is the fixed step.
class Time {
 public:
  static double Now();
  static double UnscaledNow();
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  // Negative scales are refused (std::invalid_argument): time never runs backwards.
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static int64_t FrameCount();
};

}  // namespace Engine
