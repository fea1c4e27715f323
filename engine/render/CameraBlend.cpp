#include "engine/render/CameraBlend.h"

#include <algorithm>

#include "engine/render/CameraBlender.h"
#include "engine/render/VirtualCameraBase.h"

namespace Engine {

namespace {

// Summing frame times in float falls short of the total by a few ulps; a blend that is
// this close to its end has ended.
constexpr float kEndTolerance = 1e-5f;

}  // namespace

void CameraBlend::Start(const VirtualCameraState& from, VirtualCameraBase& to,
                        const CameraBlendDefinition& definition) {
  from_ = from;
  to_ = to;
  definition_ = definition;
  timeInBlend_ = 0.0f;
}

bool CameraBlend::IsComplete() const {
  return timeInBlend_ + kEndTolerance >= definition_.time;
}

float CameraBlend::Weight() const {
  if (IsComplete()) return 1.0f;
  return definition_.Weight(std::clamp(timeInBlend_ / definition_.time, 0.0f, 1.0f));
}

VirtualCameraState CameraBlend::Evaluate(const VirtualCameraState& target) const {
  return VirtualCameraState::Lerp(from_, target, Weight());
}

void CameraBlend::Cancel() {
  owner_.EndBlend();
}

}  // namespace Engine
