#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourRunner.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldInternals.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPair.h"

namespace Engine {

// Tells the behaviours of both colliders of a pair what happened between them: those of the
// collider's own object, and those of the object of the body it belongs to when that is
// another one. Each handler may destroy either collider: a side whose other collider is gone
// hears no more. The list of recipients is kept, so that telling allocates nothing.
class ColliderListeners {
 public:
  // `deliver(runner, behaviour, other)` runs the notification for each recipient.
  template <class Deliver>
  void TellBoth(const ColliderPair& pair, Deliver&& deliver) {
    if (Collider* a = pair.a.Get(); a && pair.b) Tell(*a, *pair.b.Get(), deliver);
    if (Collider* b = pair.b.Get(); b && pair.a) Tell(*b, *pair.a.Get(), deliver);
  }

 private:
  template <class Deliver>
  void Tell(Collider& self, Collider& other, Deliver& deliver) {
    Collect(self);
    const Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& recipient : recipients_) {
      Behaviour* behaviour = recipient.Get();
      Collider* stillThere = otherRef.Get();
      if (!stillThere) return;
      if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
      deliver(WorldInternals::Runner(behaviour->GetSceneObject().GetWorld()), *behaviour,
              *stillThere);
    }
  }
  void Collect(Collider& self);
  void CollectFrom(const SceneObject& object);

  std::vector<Ref<Behaviour>> recipients_;
};

}  // namespace Engine
