#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/VirtualCameraState.h"

namespace Engine {

class CameraBlender;
class VirtualCameraBase;

// A blend in progress: from the view a blender showed when its live camera changed to the
// new live camera, over the blender's blend setting. Owned by its blender; a pointer to it
// is good for the current call only.
class CameraBlend {
 public:
  explicit CameraBlend(CameraBlender& owner) : owner_(owner) {}

  void Start(const VirtualCameraState& from, VirtualCameraBase& to,
             const CameraBlendDefinition& definition);
  // Moves the blend on by one frame's scaled time.
  void Advance(Ticks delta) { timeInBlend_ = Later(timeInBlend_, delta); }

  const VirtualCameraState& From() const { return from_; }
  VirtualCameraBase* To() const { return to_.Get(); }
  const CameraBlendDefinition& Definition() const { return definition_; }
  float Duration() const { return definition_.time; }
  float TimeInBlend() const { return static_cast<float>(ToSeconds(timeInBlend_)); }
  // The weight of the target view now, 0..1 along the blend's curve.
  float Weight() const;
  bool IsComplete() const;
  // The view between From() and the target's current state.
  VirtualCameraState Evaluate(const VirtualCameraState& target) const;

  // Ends the blend at once: its blender puts the camera on the target now.
  void Cancel();

 private:
  CameraBlender& owner_;
  VirtualCameraState from_;
  Ref<VirtualCameraBase> to_;
  CameraBlendDefinition definition_;
  Ticks duration_ = 0;
  Ticks timeInBlend_ = 0;
};

}  // namespace Engine
