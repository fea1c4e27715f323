#pragma once

#include <cstdint>

namespace Engine {

// Paces a window's frame loop: waits out what is left of the target frame time and measures
// the real time each frame took, capped so that a stall (a dragged window, a breakpoint)
// never becomes one huge step. Wall time enters the game only here, in the window loop.
class FramePacer {
 public:
  static constexpr float kMaxFrameSeconds = 0.1f;

  // `framesPerSecond` <= 0: as fast as it can.
  explicit FramePacer(int framesPerSecond);
  // Waits for the frame's turn and returns the seconds since the last call (the first call
  // returns one frame's time).
  float NextFrame();

  // The time a frame is stepped with, from the measured seconds.
  static float Capped(double seconds);

 private:
  double target_;  // seconds per frame; 0: no waiting
  uint64_t last_ = 0;
};

}  // namespace Engine
