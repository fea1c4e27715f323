#pragma once

#include <cstdint>

#include "engine/core/Ticks.h"

namespace Engine {

// The world's clocks, in ticks; the seconds game code reads are derived from them. Scaled
// time stops at time scale 0; unscaled time does not.
struct TimeState {
  Ticks now = 0;            // scaled time since the world started
  Ticks unscaledNow = 0;    // real time since the world started
  Ticks fixedNow = 0;       // scaled time of the last fixed step
  Ticks delta = 0;          // this frame's scaled time
  Ticks unscaledDelta = 0;  // this frame's real time
  Ticks fixedDelta = ToTicks(0.02);
  Ticks fixedAccumulator = 0;  // scaled time not yet taken by fixed steps
  // The frame times summed before rounding: each clock is this sum rounded once, so it
  // stays within half a tick of the true time however many frames pass (1/60 s frames
  // rounded one by one would gain 20 µs a second).
  double summedSeconds = 0;
  double summedUnscaledSeconds = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  bool inFixedStep = false;

  double Seconds() const { return ToSeconds(now); }
  double UnscaledSeconds() const { return ToSeconds(unscaledNow); }
  float DeltaSeconds() const { return static_cast<float>(ToSeconds(delta)); }
  float UnscaledDeltaSeconds() const { return static_cast<float>(ToSeconds(unscaledDelta)); }
  float FixedDeltaSeconds() const { return static_cast<float>(ToSeconds(fixedDelta)); }
};

}  // namespace Engine
