/*
 * Stamps impulses with world time, sums them on demand and drops those that have ended.
 */
#include "engine/camera/ImpulseManager.h"

#include "engine/core/World.h"

namespace Engine {

double ImpulseManager::Now() const {
  return world_.GetTime().Seconds();
}

void ImpulseManager::Add(Impulse impulse) {
  impulse.startTime = Now();
  if (impulse.HasEnded(impulse.startTime)) return;  // no duration: nothing to shake
  impulses_.push_back(impulse);
}

Vector3 ImpulseManager::Displacement() const {
  // One reading of the clock samples the whole sum at the same instant; ended impulses not yet
  // removed add zero.
  const double now = Now();
  Vector3 sum(0.0f, 0.0f, 0.0f);
  for (const Impulse& impulse : impulses_)
    sum += impulse.DisplacementAt(now);
  return sum;
}

void ImpulseManager::RemoveEnded() {
  const double now = Now();
  std::erase_if(impulses_, [now](const Impulse& impulse) { return impulse.HasEnded(now); });
}

}  // namespace Engine
