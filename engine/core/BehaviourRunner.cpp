#include "engine/core/BehaviourRunner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace Engine {

void BehaviourRunner::Sync(Behaviour& behaviour) {
  if (behaviour.retired_) return;
  const Ref<Behaviour> alive(behaviour);
  SceneObject& object = behaviour.GetSceneObject();
  if (!object.ActiveInHierarchy()) {
    WorldInternals::Routines(object.GetWorld()).StopAllFor(behaviour);
    if (behaviour.live_) {
      behaviour.live_ = false;
      GuardedCall([&] { behaviour.OnDisable(); });
    }
    return;
  }
  // Its object became active in a batch that has not reached it: it wakes in its turn.
  if (!behaviour.woken_ && object.awaitingWake_) return;
  if (!behaviour.woken_) {
    behaviour.woken_ = true;
    GuardedCall([&] { behaviour.Wake(); });
    if (!alive) return;
  }
  const bool wanted = behaviour.enabled_ && object.ActiveInHierarchy();
  if (wanted && !behaviour.live_) {
    behaviour.live_ = true;
    Register(behaviour);
    if (!behaviour.firstFrameDone_ && !behaviour.firstFrameQueued_) {
      behaviour.firstFrameQueued_ = true;
      pendingFirstFrames_.push_back(alive);
    }
    GuardedCall([&] { behaviour.OnEnable(); });
  } else if (!wanted && behaviour.live_) {
    behaviour.live_ = false;
    GuardedCall([&] { behaviour.OnDisable(); });
  }
}

void BehaviourRunner::AppendBehaviours(const SceneObject& object,
                                       std::vector<Ref<Behaviour>>& out) {
  for (const auto& component : object.Components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour && !behaviour->retired_) out.emplace_back(behaviour);
  }
}

void BehaviourRunner::SyncFrom(size_t first) {
  // Every object that became active is marked first; each is then brought in line in
  // hierarchy order, with the components it has when its turn comes. Until then a
  // component on it does not wake, even when it is enabled or disabled meanwhile. The
  // stack is read by index: notifications push onto it and may move it.
  const size_t end = syncingObjects_.size();
  for (size_t i = first; i < end; ++i) {
    SceneObject& object = *syncingObjects_[i].Get();  // nothing has run since it was listed
    object.awaitingWake_ = object.ActiveInHierarchy();
  }
  ++wakingBatches_;
  for (size_t i = first; i < end; ++i) {
    SceneObject* object = syncingObjects_[i].Get();
    if (!object) continue;
    object->awaitingWake_ = false;
    SyncBehavioursOf(*object);
  }
  --wakingBatches_;
  syncingObjects_.resize(first);
}

void BehaviourRunner::SyncBehavioursOf(const SceneObject& object) {
  const size_t first = syncingBehaviours_.size();
  AppendBehaviours(object, syncingBehaviours_);
  const size_t end = syncingBehaviours_.size();
  for (size_t i = first; i < end; ++i) {
    if (Behaviour* behaviour = syncingBehaviours_[i].Get()) Sync(*behaviour);
  }
  syncingBehaviours_.resize(first);
}

void BehaviourRunner::RetireTree(SceneObject& top) {
  // A behaviour freed while it is still listed would be called after its end: go over the
  // tree again until its notifications have added nothing more.
  for (auto behaviours = BehavioursOfTree(top); !behaviours.empty();
       behaviours = BehavioursOfTree(top)) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
      if (Behaviour* b = behaviour.Get()) Retire(*b);
    }
  }
}

std::vector<Ref<Behaviour>> BehaviourRunner::BehavioursOfTree(SceneObject& top) {
  std::vector<Ref<Behaviour>> behaviours;
  for (SceneObject* object : top.Hierarchy())
    AppendBehaviours(*object, behaviours);
  return behaviours;
}

void BehaviourRunner::Retire(Behaviour& behaviour) {
  if (behaviour.retired_) return;
  behaviour.retired_ = true;
  if (behaviour.live_) {
    behaviour.live_ = false;
    GuardedCall([&] { behaviour.OnDisable(); });
  }
  if (behaviour.woken_) GuardedCall([&] { behaviour.OnDestroy(); });
  WorldInternals::Routines(behaviour.GetSceneObject().GetWorld()).StopAllFor(behaviour);
  for (List& list : lists_)
    list.Remove(behaviour);
}

void BehaviourRunner::Register(Behaviour& behaviour) {
  if (behaviour.registered_) return;
  behaviour.registered_ = true;
  for (int list = 0; list <= kAll; ++list) {
    // Every registered behaviour is in the list of all; a hook's list holds the classes
    // that implement it.
    if (list == kAll || (behaviour.hooks_ & (1u << list))) lists_[list].Add(behaviour);
  }
}

void BehaviourRunner::RunFirstFrames() {
  while (!pendingFirstFrames_.empty()) {
    std::swap(pendingFirstFrames_, runningFirstFrames_);
    for (const Ref<Behaviour>& ref : runningFirstFrames_) {
      if (Behaviour* behaviour = ref.Get()) {
        behaviour->firstFrameQueued_ = false;
        RunFirstFrameOf(*behaviour);
      }
    }
    runningFirstFrames_.clear();
  }
}

void BehaviourRunner::RunFirstFrameOf(Behaviour& behaviour) {
  if (!behaviour.live_ || behaviour.firstFrameDone_) return;
  behaviour.firstFrameDone_ = true;
  GuardedCall([&] { behaviour.FirstFrame(); });
}

template <class F>
void BehaviourRunner::Deliver(Behaviour& behaviour, F&& notify) {
  // Game code caches its look-ups in the first frame, so that comes first, even for a
  // behaviour enabled earlier in this very physics step.
  const Ref<Behaviour> alive(behaviour);
  RunFirstFrameOf(behaviour);
  if (alive && behaviour.IsActiveAndEnabled()) GuardedCall(notify);
}

void BehaviourRunner::DeliverTriggerEntered(Behaviour& behaviour, Collider& other) {
  Deliver(behaviour, [&] { behaviour.OnTriggerEntered(other); });
}

void BehaviourRunner::DeliverTriggerExited(Behaviour& behaviour, Collider& other) {
  Deliver(behaviour, [&] { behaviour.OnTriggerExited(other); });
}

void BehaviourRunner::DeliverContactEntered(Behaviour& behaviour, const Contact& contact) {
  Deliver(behaviour, [&] { behaviour.OnContactEntered(contact); });
}

void BehaviourRunner::DeliverParticleHit(Behaviour& behaviour, SceneObject& particleSystem) {
  Deliver(behaviour, [&] { behaviour.OnParticleHit(particleSystem); });
}

void BehaviourRunner::RunHook(Behaviour::Hook hook) {
  // Behaviours enabled during this pass are first called by the next one.
  lists_[hook].Run([hook](Behaviour& behaviour) {
    if (behaviour.live_ && behaviour.firstFrameDone_) CallHook(behaviour, hook);
  });
}

void BehaviourRunner::CallHook(Behaviour& behaviour, Behaviour::Hook hook) {
  switch (hook) {
    case Behaviour::kUpdate:
      behaviour.Update();
      break;
    case Behaviour::kAfterUpdate:
      behaviour.AfterUpdate();
      break;
    default:
      behaviour.PhysicsStep();
      break;
  }
}

void BehaviourRunner::NotifyPaused(bool paused) {
  NotifyLive([paused](Behaviour& b) { b.OnApplicationPaused(paused); });
}

void BehaviourRunner::NotifyQuitting() {
  NotifyLive([](Behaviour& b) { b.OnApplicationQuitting(); });
}

}  // namespace Engine
