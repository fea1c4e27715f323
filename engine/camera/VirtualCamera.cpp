/*
 * Samples the transform whenever the state is asked for, so it needs no Advance and has no
 * damping.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"

namespace Engine {

VirtualCameraState VirtualCamera::OwnState() const {
  const Transform& t = GetTransform();
  VirtualCameraState state;
  state.position = t.Position();
  state.rotation = t.Rotation();
  state.lens = Lens();
  return state;
}

}  // namespace Engine
