/*
 * Reads the world's summed impulses on each call and scales them by this listener's gain.
 */
#include "engine/camera/ImpulseListener.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/camera/ImpulseManager.h"

namespace Engine {

Vector3 ImpulseListener::Displacement() const {
  const auto* impulses = GetSceneObject().GetWorld().FindService<ImpulseManager>();
  // A world with no impulse manager counts as still, so a listener works without a source.
  if (!impulses || !IsActiveAndEnabled()) return {0.0f, 0.0f, 0.0f};
  return impulses->Displacement() * gain_;
}

void ImpulseListener::Reflect(ClassBuilder<ImpulseListener>& c) {
  c.Field("gain", &ImpulseListener::gain_);
}

}  // namespace Engine
