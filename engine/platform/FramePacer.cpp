/*
 * Sleeps until the target frame time has passed, then returns the measured time between calls,
 * clamped to kMaxFrameSeconds.
 */
#include "engine/platform/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

#ifdef __EMSCRIPTEN__
// The browser's animation frame paces a page, and waiting would block it.
FramePacer::FramePacer(int /*framesPerSecond*/) : target_(0.0) {}
#else
FramePacer::FramePacer(int framesPerSecond)
    : target_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0) {}
#endif

float FramePacer::Capped(double seconds) {
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(kMaxFrameSeconds)));
}

float FramePacer::NextFrame() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto since = [&](uint64_t then) {
    return static_cast<double>(SDL_GetPerformanceCounter() - then) / frequency;
  };
  // Zero marks the first call: with nothing to measure from, it returns the target time, or 1/60 s
  // when there is no target.
  if (last_ == 0) {
    last_ = SDL_GetPerformanceCounter();
    return static_cast<float>(target_ > 0 ? target_ : 1.0 / 60.0);
  }
  const double waited = since(last_);
  // The cast drops the fraction: at 60 frames per second with 10 ms gone, 6.67 ms are left and the
  // delay is 6. Time is read again afterwards, so the result includes the real sleep.
  if (waited < target_) SDL_Delay(static_cast<Uint32>((target_ - waited) * 1000.0));
  const double elapsed = since(last_);
  last_ = SDL_GetPerformanceCounter();
  return Capped(elapsed);
}

}  // namespace Engine
