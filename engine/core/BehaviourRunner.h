#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Ref.h"
#include "engine/core/RunList.h"

namespace Engine {

class Collider;
class SceneObject;
struct Contact;

// Delivers the behaviours' notifications: keeps them in step with "active and enabled",
// holds the per-frame lists in the order behaviours were first enabled, and the pending
// first frames. Owned by the world.
class BehaviourRunner {
 public:
  // Brings one behaviour's notifications in line with its current state: wakes it if its
  // object is active, then delivers OnEnable or OnDisable when the state changed.
  void Sync(Behaviour& behaviour);
  // Syncs every behaviour of the objects `collect(out)` appends to `out` (it must deliver no
  // notification), in order; the objects that are active wake only in their turn. Objects
  // may be destroyed meanwhile.
  template <class Collect>
  void SyncChanged(Collect&& collect);
  // Called before a behaviour is freed: OnDisable (if live), OnDestroy (if woken). Once
  // only; after it the behaviour gets no notification.
  void Retire(Behaviour& behaviour);
  // Retires every behaviour of a tree that is about to be freed, including those that the
  // notifications add to it meanwhile (components, children).
  void RetireTree(SceneObject& top);

  void RunFirstFrames();
  // The notifications services deliver. A behaviour that has not had its first frame gets
  // it first; one that is not active and enabled (then) hears nothing.
  void DeliverTriggerEntered(Behaviour& behaviour, Collider& other);
  void DeliverTriggerExited(Behaviour& behaviour, Collider& other);
  void DeliverContactEntered(Behaviour& behaviour, const Contact& contact);
  void DeliverParticleHit(Behaviour& behaviour, SceneObject& particleSystem);
  void RunUpdates() { RunHook(Behaviour::kUpdate); }
  void RunAfterUpdates() { RunHook(Behaviour::kAfterUpdate); }
  void RunPhysicsSteps() { RunHook(Behaviour::kPhysicsStep); }
  // Tell every live behaviour, in the order they were first enabled.
  void NotifyPaused(bool paused);
  void NotifyQuitting();

  size_t HookListSize(Behaviour::Hook hook) const { return lists_[hook].Size(); }
  // True while objects that became active together are being woken: then components further
  // on are active without having woken or enabled yet, which look-ups kept by enabling must
  // make up for.
  bool IsWaking() const { return wakingBatches_ > 0; }

 private:
  static constexpr int kAll = Behaviour::kHookCount;  // the list of every registered one
  // A behaviour keeps its place in each list, so leaving one costs O(1).
  struct ListPlace {
    int list;
    int32_t* operator()(Behaviour& behaviour) const { return &behaviour.index_[list]; }
  };
  using List = RunList<Behaviour, ListPlace>;
  // Syncs the objects from `first` on the object stack, then pops them.
  void SyncFrom(size_t first);
  void SyncBehavioursOf(const SceneObject& object);
  // The behaviours of a tree that are not retired, in order, held by refs because
  // notifications may destroy or re-parent anything.
  static std::vector<Ref<Behaviour>> BehavioursOfTree(SceneObject& top);
  static void AppendBehaviours(const SceneObject& object, std::vector<Ref<Behaviour>>& out);
  void Register(Behaviour& behaviour);
  void RunFirstFrameOf(Behaviour& behaviour);
  template <class F>
  void Deliver(Behaviour& behaviour, F&& notify);
  void RunHook(Behaviour::Hook hook);
  static void CallHook(Behaviour& behaviour, Behaviour::Hook hook);
  template <class F>
  void NotifyLive(F&& notify);

  List lists_[kAll + 1] = {List(ListPlace{0}), List(ListPlace{1}), List(ListPlace{2}),
                           List(ListPlace{3})};
  int wakingBatches_ = 0;  // SyncChanged calls under way
  // What SyncChanged goes over: the objects and the behaviours of the object in turn. Kept
  // between calls so that changing activity allocates nothing once they have grown; a
  // notification that changes activity meanwhile pushes its own above and pops them again.
  std::vector<Ref<SceneObject>> syncingObjects_;
  std::vector<Ref<Behaviour>> syncingBehaviours_;
  std::vector<Ref<Behaviour>> pendingFirstFrames_;
  std::vector<Ref<Behaviour>> runningFirstFrames_;
};

template <class Collect>
void BehaviourRunner::SyncChanged(Collect&& collect) {
  const size_t first = syncingObjects_.size();
  collect(syncingObjects_);
  SyncFrom(first);
}

template <class F>
void BehaviourRunner::NotifyLive(F&& notify) {
  lists_[kAll].Run([&notify](Behaviour& behaviour) {
    if (behaviour.live_) notify(behaviour);
  });
}

}  // namespace Engine
