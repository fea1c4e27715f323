#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/VirtualCameraState.h"

namespace Engine {

class VirtualCameraBase;

// Sits on the main camera and puts it on the live virtual camera every frame, after
// AfterUpdate: pose, field of view and clip planes. When the live camera changes it blends
// from the view it showed to the new camera over its default blend; the first camera it
// ever shows, and any switch with a cut setting, it takes at once.
class CameraBlender : public Behaviour {
 public:
  using Super = Behaviour;
  const CameraBlendDefinition& DefaultBlend() const { return defaultBlend_; }
  void SetDefaultBlend(const CameraBlendDefinition& blend) { defaultBlend_ = blend; }

  // The virtual camera shown (or blended to) as of the last update; nullptr for none.
  VirtualCameraBase* ActiveVirtualCamera() const { return live_.Get(); }
  bool IsBlending() const { return blending_; }
  // The blend in progress, or nullptr. Good for the current call only.
  CameraBlend* ActiveBlend() { return blending_ ? &blend_ : nullptr; }

  // Updates the virtual cameras and the view now instead of waiting for the frame's camera
  // phase. Time moves on once per frame however often the view is updated.
  void ManualUpdate();

  // The blender that would show `camera`: the one already showing it, otherwise the
  // first enabled blender of the camera's world; nullptr when there is none.
  static CameraBlender* FindFor(VirtualCameraBase& camera);
  // The first enabled blender of the current world, or nullptr.
  static CameraBlender* First();

  // The frame's update, called by the camera service.
  void UpdateView();

  static void Reflect(ClassBuilder<CameraBlender>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraBlend;

  // The time the view moves on by in this update: 0 when it already did in this frame.
  Ticks TakeDelta();
  // Stops the blend and puts the camera on the live camera at once.
  void EndBlend();
  void Show(const VirtualCameraState& state);

  CameraBlendDefinition defaultBlend_;
  Ref<VirtualCameraBase> live_;
  CameraBlend blend_{*this};
  bool blending_ = false;
  VirtualCameraState view_;
  bool hasView_ = false;  // something was shown since the blender was enabled
  int64_t updatedFrame_ = -1;
};

}  // namespace Engine
