/*
 * Advance steps a stored pose towards the target plus offset, and OwnState hands that pose out;
 * without a target the stored pose is left alone and the transform is read instead.
 */
#include "engine/camera/FramingVirtualCamera.h"

#include <cmath>

#include "engine/content/ClassBuilder.h"

namespace Engine {

namespace {

// Closer than this the direction to the target is too unsteady to look along.
constexpr float kMinLookDistance = 1e-4f;

}  // namespace

VirtualCameraState FramingVirtualCamera::OwnState() const {
  VirtualCameraState state;
  if (target_) {
    state.position = position_;
    state.rotation = rotation_;
  } else {
    state.position = GetTransform().Position();
    state.rotation = GetTransform().Rotation();
  }
  state.lens = Lens();
  return state;
}

void FramingVirtualCamera::Advance(float deltaTime, bool fromScratch) {
  const Transform* target = target_.Get();
  if (!target) return;
  const Vector3 aim = target->Position();
  const Vector3 wanted = aim + offset_;
  // The negated test also sends a negative or NaN damping here, which keeps the division below to
  // positive values.
  if (fromScratch || !(damping_ > 0.0f)) {
    position_ = wanted;
  } else {
    // With damping 0.5, a step of 0.1 s closes 1 - exp(-0.2), about 18% of the gap.
    position_ += (wanted - position_) * (1.0f - std::exp(-deltaTime / damping_));
  }
  const Vector3 look = aim - position_;
  // Otherwise the previous rotation is kept.
  if (glm::length(look) > kMinLookDistance) rotation_ = LookRotation(look);
}

void FramingVirtualCamera::Reflect(ClassBuilder<FramingVirtualCamera>& c) {
  c.Field("target", &FramingVirtualCamera::target_)
      .Field("offset", &FramingVirtualCamera::offset_)
      .Field("damping", &FramingVirtualCamera::damping_);
}

}  // namespace Engine
