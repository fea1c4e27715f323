#include "engine/core/Time.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {

static TimeState& State() {
  return World::Current().GetTime();
}

double Time::Now() {
  return State().time;
}
double Time::UnscaledNow() {
  return State().unscaledTime;
}
float Time::DeltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
float Time::TimeScale() {
  return State().timeScale;
}
void Time::SetTimeScale(float scale) {
  if (!(scale >= 0)) throw std::invalid_argument("Time::SetTimeScale(): scale must be >= 0");
  State().timeScale = scale;
}
float Time::FixedDeltaTime() {
  return State().fixedDeltaTime;
}
int64_t Time::FrameCount() {
  return State().frameCount;
}

}  // namespace Engine
