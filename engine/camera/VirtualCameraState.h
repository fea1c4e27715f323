#pragma once

#include "engine/math/MathTypes.h"
#include "engine/camera/LensSettings.h"

namespace Engine {

// A view: where a camera is, where it looks and through which lens.
struct VirtualCameraState {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Quaternion rotation = IdentityRotation();
  LensSettings lens;

  bool operator==(const VirtualCameraState&) const = default;

  // The view part `weight` of the way from `from` to `to`: exactly `from` at 0 and
  // below, exactly `to` at 1 and above, so a finished blend lands on its target.
  static VirtualCameraState Lerp(const VirtualCameraState& from, const VirtualCameraState& to,
                                 float weight);
};

}  // namespace Engine
