#include "engine/core/BehaviourRunner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

void LogNotificationFailure() {
  Log::Error("unknown exception in a notification");
}

void BehaviourRunner::Sync(Behaviour& behaviour) {
  if (behaviour.retired_) return;
  const Ref<Behaviour> alive(behaviour);
  SceneObject& object = behaviour.GetSceneObject();
  if (!object.ActiveInHierarchy()) {
    object.GetWorld().Routines().StopAllFor(behaviour);
    if (behaviour.live_) {
      behaviour.live_ = false;
      Guarded([&] { behaviour.OnDisable(); });
    }
    return;
  }
  if (!behaviour.woken_) {
    behaviour.woken_ = true;
    Guarded([&] { behaviour.Wake(); });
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
    Guarded([&] { behaviour.OnEnable(); });
  } else if (!wanted && behaviour.live_) {
    behaviour.live_ = false;
    Guarded([&] { behaviour.OnDisable(); });
  }
}

std::vector<Ref<Behaviour>> BehaviourRunner::BehavioursOf(
    const std::vector<SceneObject*>& objects) {
  std::vector<Ref<Behaviour>> behaviours;
  for (SceneObject* object : objects) {
    for (const auto& component : object->Components()) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      if (behaviour && !behaviour->retired_) behaviours.emplace_back(behaviour);
    }
  }
  return behaviours;
}

void BehaviourRunner::SyncObjects(const std::vector<SceneObject*>& objects) {
  for (const Ref<Behaviour>& behaviour : BehavioursOf(objects)) {
    if (Behaviour* b = behaviour.Get()) Sync(*b);
  }
}

void BehaviourRunner::RetireTree(SceneObject& top) {
  // A behaviour freed while it is still listed would be called after its end: go over the
  // tree again until its notifications have added nothing more.
  for (auto behaviours = BehavioursOf(top.Hierarchy()); !behaviours.empty();
       behaviours = BehavioursOf(top.Hierarchy())) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
      if (Behaviour* b = behaviour.Get()) Retire(*b);
    }
  }
}

void BehaviourRunner::Retire(Behaviour& behaviour) {
  if (behaviour.retired_) return;
  behaviour.retired_ = true;
  if (behaviour.live_) {
    behaviour.live_ = false;
    Guarded([&] { behaviour.OnDisable(); });
  }
  if (behaviour.woken_) Guarded([&] { behaviour.OnDestroy(); });
  behaviour.GetSceneObject().GetWorld().Routines().StopAllFor(behaviour);
  for (int list = 0; list <= kAll; ++list)
    RemoveFrom(list, behaviour);
}

void BehaviourRunner::Register(Behaviour& behaviour) {
  if (behaviour.registered_) return;
  behaviour.registered_ = true;
  for (int list = 0; list <= kAll; ++list) {
    // Every registered behaviour is in the list of all; a hook's list holds the classes
    // that implement it.
    if (list != kAll && !(behaviour.hooks_ & (1u << list))) continue;
    behaviour.index_[list] = static_cast<int32_t>(lists_[list].size());
    lists_[list].push_back(&behaviour);
  }
}

void BehaviourRunner::RemoveFrom(int list, Behaviour& behaviour) {
  const int32_t index = behaviour.index_[list];
  if (index < 0) return;
  lists_[list][index] = nullptr;
  behaviour.index_[list] = -1;
  ++tombstones_[list];
  Compact(list);
}

void BehaviourRunner::Compact(int list) {
  std::vector<Behaviour*>& entries = lists_[list];
  if (running_[list] > 0 || tombstones_[list] * 2 < entries.size()) return;
  size_t kept = 0;
  for (Behaviour* behaviour : entries) {
    if (!behaviour) continue;
    behaviour->index_[list] = static_cast<int32_t>(kept);
    entries[kept++] = behaviour;
  }
  entries.resize(kept);
  tombstones_[list] = 0;
}

void BehaviourRunner::RunFirstFrames() {
  while (!pendingFirstFrames_.empty()) {
    std::swap(pendingFirstFrames_, runningFirstFrames_);
    for (const Ref<Behaviour>& ref : runningFirstFrames_) {
      Behaviour* behaviour = ref.Get();
      if (!behaviour) continue;
      behaviour->firstFrameQueued_ = false;
      if (behaviour->live_ && !behaviour->firstFrameDone_) {
        behaviour->firstFrameDone_ = true;
        Guarded([&] { behaviour->FirstFrame(); });
      }
    }
    runningFirstFrames_.clear();
  }
}

void BehaviourRunner::RunHook(Behaviour::Hook hook) {
  std::vector<Behaviour*>& entries = lists_[hook];
  ++running_[hook];
  // Behaviours enabled during this pass are first called by the next one.
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = entries[i];
    if (!behaviour || !behaviour->live_ || !behaviour->firstFrameDone_) continue;
    Guarded([&] {
      switch (hook) {
        case Behaviour::kUpdate:
          behaviour->Update();
          break;
        case Behaviour::kAfterUpdate:
          behaviour->AfterUpdate();
          break;
        default:
          behaviour->PhysicsStep();
          break;
      }
    });
  }
  --running_[hook];
  Compact(hook);
}

void BehaviourRunner::NotifyPaused(bool paused) {
  NotifyLive([paused](Behaviour& b) { b.OnApplicationPaused(paused); });
}

void BehaviourRunner::NotifyQuitting() {
  NotifyLive([](Behaviour& b) { b.OnApplicationQuitting(); });
}

}  // namespace Engine
