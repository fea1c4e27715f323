#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/camera/VirtualCameraBase.h"

namespace Engine {

// A virtual camera that keeps a target framed: it sits at the target's position plus a
// world-space offset, looking at the target, and follows a moving target with damping.
// Without a target it shows its own transform's pose.
class FramingVirtualCamera : public VirtualCameraBase {
 public:
  using Super = VirtualCameraBase;
  Transform* Target() const { return target_.Get(); }
  void SetTarget(Transform* target) { target_ = target; }
  Vector3 Offset() const { return offset_; }
  void SetOffset(const Vector3& offset) { offset_ = offset; }
  // Seconds in which the camera closes about 63% of the distance to where it should be;
  // 0 follows at once.
  float Damping() const { return damping_; }
  void SetDamping(float seconds) { damping_ = seconds; }

  static void Reflect(ClassBuilder<FramingVirtualCamera>& c);

 protected:
  VirtualCameraState OwnState() const override;
  void Advance(float deltaTime, bool fromScratch) override;

 private:
  Ref<Transform> target_;
  Vector3 offset_{0.0f, 2.0f, -5.0f};
  float damping_ = 0.5f;
  Vector3 position_{0.0f, 0.0f, 0.0f};
  Quaternion rotation_ = IdentityRotation();
};

}  // namespace Engine
