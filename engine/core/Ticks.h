#pragma once

#include <cstdint>

namespace Engine {

// Game time, counted in whole microseconds. Every clock, duration and frame time of the
// engine becomes ticks through ToTicks, and every timer asks Reached: sums of ticks are
// exact, so a time t is reached in the same frame by routines, fixed steps, tweens, blends,
// animation, particles and text alike, and that frame is the first whose clock reaches t.
// Microseconds, because a float of seconds below 16 s rounds to the microsecond it was
// written as (0.02f and 1.2f come out whole); 1/60 s is no whole number of them, so the
// world rounds its running sum of frame times, not each frame (see World::Step).
using Ticks = int64_t;

inline constexpr Ticks kTicksPerSecond = 1'000'000;
// The furthest a clock or a timer goes (about 146,000 years): adding a duration to a time
// never overflows.
inline constexpr Ticks kEndOfTime = INT64_MAX / 2;

// The nearest tick to `seconds`. NaN counts as 0; beyond ±kEndOfTime it is clamped.
Ticks ToTicks(double seconds);

constexpr double ToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / kTicksPerSecond;
}

// The one rule for "has this time come": a timer at `elapsed` has reached `moment`.
constexpr bool Reached(Ticks elapsed, Ticks moment) {
  return elapsed >= moment;
}

// `time` moved on by `by` (both from 0 to kEndOfTime), held at kEndOfTime.
constexpr Ticks Later(Ticks time, Ticks by) {
  return by > kEndOfTime - time ? kEndOfTime : time + by;
}

// For something that happens `perSecond` times a second from time 0 (the k-th time at
// k / perSecond seconds): how many of those moments `elapsed` has reached. 0 for a rate of
// 0 or less.
int64_t CountReached(Ticks elapsed, double perSecond);

}  // namespace Engine
