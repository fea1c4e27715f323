/*
 * Checks a shake request, packs it with this source's signal settings and hands it to the world's
 * impulse manager.
 */
#include "engine/camera/ImpulseSource.h"

#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/camera/ImpulseManager.h"

namespace Engine {

namespace {

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void ImpulseSource::GenerateImpulse(const Vector3& position, const Vector3& velocity) {
  // A NaN would reach every listening camera's pose and stay there for the whole shake.
  if (!IsFinite(position) || !IsFinite(velocity) || !std::isfinite(amplitude_) ||
      !std::isfinite(frequency_) || !std::isfinite(duration_)) {
    // One bad value drops the whole request before the manager is touched.
    return;
  }
  // The settings are copied, so later setter calls do not alter a shake already running. The start
  // time is left to Add.
  Impulse impulse;
  impulse.position = position;
  impulse.velocity = velocity;
  // A velocity of length 2 with amplitude 0.5 keeps the displacement within 1 unit before listener
  // gain.
  impulse.amplitude = amplitude_;
  impulse.frequency = frequency_;
  impulse.duration = duration_;
  GetSceneObject().GetWorld().Service<ImpulseManager>().Add(impulse);
}

void ImpulseSource::Reflect(ClassBuilder<ImpulseSource>& c) {
  c.Field("amplitude", &ImpulseSource::amplitude_)
      .Field("frequency", &ImpulseSource::frequency_)
      .Field("duration", &ImpulseSource::duration_);
}

}  // namespace Engine
