/*
 * Reads the clocks of whichever world is current, converting ticks to seconds at each call.
 * Nothing is cached here, and only the time scale can be set.
 */
#include "engine/core/Time.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

static TimeState& State() {
  return World::Current().GetTime();
}

double Time::Now() {
  return State().Seconds();
}
double Time::UnscaledNow() {
  return State().UnscaledSeconds();
}
float Time::DeltaTime() {
  const TimeState& t = State();
  // The same update code thus works in a frame and in a fixed step.
  return t.inFixedStep ? t.FixedDeltaSeconds() : t.DeltaSeconds();
}
float Time::UnscaledDeltaTime() {
  return State().UnscaledDeltaSeconds();
}
float Time::TimeScale() {
  return State().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Written as a negated test so that NaN is refused too.
  if (!(scale >= 0)) throw std::invalid_argument("Time::SetTimeScale(): scale must be >= 0");
  State().timeScale = scale;
}
float Time::FixedDeltaTime() {
  return State().FixedDeltaSeconds();
}
int64_t Time::FrameCount() {
  return State().frameCount;
}

}  // namespace Engine
