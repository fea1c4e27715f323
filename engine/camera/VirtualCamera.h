#pragma once

#include "engine/camera/VirtualCameraBase.h"

namespace Engine {

// The plain virtual camera: its pose is its scene object's transform, its lens its own.
class VirtualCamera : public VirtualCameraBase {
 public:
  using Super = VirtualCameraBase;

 protected:
  VirtualCameraState OwnState() const override;
};

}  // namespace Engine
