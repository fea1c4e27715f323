#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
template <class T>
class ClassBuilder;

// A component with an enabled flag and the engine's notifications. Every notification is
// empty by default; the world calls them in the frame order and logs what they throw.
class Behaviour : public Component {
 public:
  // The per-frame notifications, which the world keeps a list for each.
  enum Hook : uint8_t { kUpdate = 0, kAfterUpdate = 1, kPhysicsStep = 2, kHookCount = 3 };

  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a scene object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  static void Reflect(ClassBuilder<Behaviour>& c);

  // Runs a routine at once up to its first wait; it ends by itself, with StopRoutine, or
  // when this behaviour's scene object is deactivated or destroyed. Starting one on an
  // inactive object is a programming error (std::logic_error).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

 protected:
  // Once, the first time the scene object is active in the hierarchy.
  virtual void Wake() {}
  // Each time "active in hierarchy and enabled" becomes true / false.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first Update, at the start of the update phase after the first enable.
  virtual void FirstFrame() {}
  // Every frame / after every frame's updates / every physics step. The empty defaults tell
  // the world that the class does not use them, so only overriding classes cost a call.
  virtual void Update();
  virtual void AfterUpdate();
  virtual void PhysicsStep();
  // When the object is destroyed, after OnDisable; only if it woke.
  virtual void OnDestroy() {}
  virtual void OnTriggerEntered(Collider& /*other*/) {}
  virtual void OnTriggerExited(Collider& /*other*/) {}
  virtual void OnParticleHit(SceneObject& /*particleSystemObject*/) {}
  virtual void OnApplicationPaused(bool /*paused*/) {}
  virtual void OnApplicationQuitting() {}

 private:
  friend class BehaviourRunner;
  friend class RoutineScheduler;

  bool enabled_ = true;
  bool woken_ = false;
  bool live_ = false;  // OnEnable delivered and no OnDisable since
  bool firstFrameDone_ = false;
  bool firstFrameQueued_ = false;
  bool registered_ = false;  // has a place in the world's per-frame lists
  bool retired_ = false;     // about to be freed: gets no notification any more
  uint8_t unusedHooks_ = 0;  // bit per Hook: the default body ran, so the class lacks it
  int32_t routineCount_ = 0;
  int32_t index_[kHookCount + 1] = {-1, -1, -1, -1};  // place in each runner list
};

}  // namespace Engine
