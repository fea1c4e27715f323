/*
 * Adds impulse shake to a derived camera's own view, and guards the derived Advance so that it
 * runs once a frame unless the state is invalidated. Enabling and disabling keep the service's
 * camera list in step.
 */
#include "engine/camera/VirtualCameraBase.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/VirtualCameraService.h"

namespace Engine {

VirtualCameraState VirtualCameraBase::State() const {
  VirtualCameraState state = OwnState();
  if (const ImpulseListener* listener = GetComponent<ImpulseListener>()) {
    // The shake goes into the returned copy only, so it never feeds back into a derived camera's
    // damped position.
    state.position += listener->Displacement();
  }
  return state;
}

void VirtualCameraBase::UpdateCameraState(float deltaTime) {
  const int64_t frame = GetSceneObject().GetWorld().GetTime().frameCount;
  if (frame == updatedFrame_ && previousStateValid_) return;
  Advance(deltaTime, !previousStateValid_);
  // Marked after Advance returns: if Advance throws, the frame does not count as updated and a
  // later call tries again.
  updatedFrame_ = frame;
  previousStateValid_ = true;
}

void VirtualCameraBase::OnEnable() {
  activationOrder_ = GetSceneObject().GetWorld().Service<VirtualCameraService>().Activate(*this);
}

void VirtualCameraBase::OnDisable() {
  activationOrder_ = 0;
  // A camera that went away has no previous state to continue from when it comes back.
  previousStateValid_ = false;
  if (auto* service = GetSceneObject().GetWorld().FindService<VirtualCameraService>()) {
    service->Deactivate(*this);
  }
}

void VirtualCameraBase::Reflect(ClassBuilder<VirtualCameraBase>& c) {
  c.Field("priority", &VirtualCameraBase::priority_).Field("lens", &VirtualCameraBase::lens_);
}

}  // namespace Engine
