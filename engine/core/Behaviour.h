#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;
struct Contact;
template <class T>
class ClassBuilder;

// A component with an enabled flag and the engine's notifications. Every notification is
// empty by default; the world calls them in the frame order and logs what they throw.
class Behaviour : public Component {
 public:
  using Super = Component;
  // The per-frame notifications, which the world keeps a list for each.
  enum Hook : uint8_t { kUpdate = 0, kAfterUpdate = 1, kPhysicsStep = 2, kHookCount = 3 };
  static constexpr uint8_t kAllHooks = (1u << kHookCount) - 1;

  // A bit per Hook that class T implements, decided from its type. Comparing member-pointer
  // values cannot tell (compilers call an override equal to the base's); the type of &T::Update
  // names the class that declared it. An override T keeps private cannot be named from here:
  // it counts as implemented.
  template <class T>
  static constexpr uint8_t HooksOf() {
    static_assert(std::is_base_of_v<Behaviour, T>);
    using Default = void (Behaviour::*)();
    constexpr bool update = !requires {
      requires std::is_same_v<decltype(&T::Update), Default>;
    };
    constexpr bool after = !requires {
      requires std::is_same_v<decltype(&T::AfterUpdate), Default>;
    };
    constexpr bool physics = !requires {
      requires std::is_same_v<decltype(&T::PhysicsStep), Default>;
    };
    return static_cast<uint8_t>((update ? 1u << kUpdate : 0u) | (after ? 1u << kAfterUpdate : 0u) |
                                (physics ? 1u << kPhysicsStep : 0u));
  }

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
  // Every frame / after every frame's updates / every physics step. The world calls them only
  // for classes that implement them (HooksOf); an override may call these empty ones.
  virtual void Update() {}
  virtual void AfterUpdate() {}
  virtual void PhysicsStep() {}
  // When the object is destroyed, after OnDisable; only if it woke.
  virtual void OnDestroy() {}
  virtual void OnTriggerEntered(Collider& /*other*/) {}
  virtual void OnTriggerExited(Collider& /*other*/) {}
  // When a solid collider of this object (or of its body) first touches another one, fast
  // enough for both bodies' minContactSpeed; once per touch.
  virtual void OnContactEntered(const Contact& /*contact*/) {}
  virtual void OnParticleHit(SceneObject& /*particleSystemObject*/) {}
  virtual void OnApplicationPaused(bool /*paused*/) {}
  virtual void OnApplicationQuitting() {}

 private:
  friend class BehaviourRunner;
  friend class SceneObject;  // gives each behaviour its class's hooks when it is added
  friend class RoutineScheduler;

  bool enabled_ = true;
  bool woken_ = false;
  bool live_ = false;  // OnEnable delivered and no OnDisable since
  bool firstFrameDone_ = false;
  bool firstFrameQueued_ = false;
  bool registered_ = false;    // has a place in the world's per-frame lists
  bool retired_ = false;       // about to be freed: gets no notification any more
  uint8_t hooks_ = kAllHooks;  // bit per Hook its class implements; set when it is added
  int32_t routineCount_ = 0;
  int32_t index_[kHookCount + 1] = {-1, -1, -1, -1};  // place in each runner list
};

}  // namespace Engine
