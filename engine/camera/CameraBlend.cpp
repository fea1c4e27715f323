/*
 * Turns elapsed ticks into a weight and mixes a stored starting view with the target's current
 * one. Start copies the view and resets the clock, so a moving target is followed while the
 * starting end stays fixed.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>

#include "engine/camera/CameraBlender.h"
#include "engine/camera/VirtualCameraBase.h"

namespace Engine {

void CameraBlend::Start(const VirtualCameraState& from, VirtualCameraBase& to,
                        const CameraBlendDefinition& definition) {
  from_ = from;
  to_ = to;
  definition_ = definition;
  duration_ = ToTicks(definition.time);
  timeInBlend_ = 0;
}

bool CameraBlend::IsComplete() const {
  return Reached(timeInBlend_, duration_);
}

float CameraBlend::Weight() const {
  if (IsComplete()) return 1.0f;
  // Dividing as doubles keeps the fraction: half a second into a two-second blend gives 0.25.
  const double share = static_cast<double>(timeInBlend_) / static_cast<double>(duration_);
  return definition_.Weight(static_cast<float>(std::clamp(share, 0.0, 1.0)));
}

VirtualCameraState CameraBlend::Evaluate(const VirtualCameraState& target) const {
  return VirtualCameraState::Lerp(from_, target, Weight());
}

void CameraBlend::Cancel() {
  owner_.EndBlend();
}

}  // namespace Engine
