#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/VirtualCameraState.h"

namespace Engine {

// The base of every kind of virtual camera: a view the camera blender can put the main
// camera on. The live one is the active and enabled camera with the highest priority; among
// equal priorities the one activated (enabled) most recently.
class VirtualCameraBase : public Behaviour {
 public:
  using Super = Behaviour;
  int32_t Priority() const { return priority_; }
  void SetPriority(int32_t priority) { priority_ = priority; }
  const LensSettings& Lens() const { return lens_; }
  void SetLens(const LensSettings& lens) { lens_ = lens; }

  // The view this camera shows now: its own pose and lens plus the shake of an enabled
  // impulse listener on the same scene object.
  VirtualCameraState State() const;

  // Forgets the previous frame, so the next update places the camera where it should be
  // with no damping from where it was (after a cut or a teleport).
  void InvalidatePreviousState() { previousStateValid_ = false; }
  bool PreviousStateIsValid() const { return previousStateValid_; }

  // Grows with every activation in the world; 0 while not active and enabled.
  uint64_t ActivationOrder() const { return activationOrder_; }

  // Brings the camera's own state up to date; the camera service does it once a frame
  // (a blender's ManualUpdate may do it earlier). A second call in the same frame does
  // nothing unless the previous state was invalidated in between.
  void UpdateCameraState(float deltaTime);

  static void Reflect(ClassBuilder<VirtualCameraBase>& c);

 protected:
  // The view before any shake.
  virtual VirtualCameraState OwnState() const = 0;
  // Moves the camera's own state on by deltaTime; with `fromScratch` the previous state is
  // not to be used.
  virtual void Advance(float /*deltaTime*/, bool /*fromScratch*/) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t priority_ = 10;
  LensSettings lens_;
  uint64_t activationOrder_ = 0;
  int64_t updatedFrame_ = -1;
  bool previousStateValid_ = false;
};

}  // namespace Engine
