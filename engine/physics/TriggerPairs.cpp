/*
 * Turns the overlaps found in a step into enter and exit notices by comparing them with the step
 * before. A step runs BeginStep, then Add for each overlap, then Deliver, which sorts the pairs,
 * takes the differences and notifies both sides.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

// The sort and both set differences must share this order, or pairs would be missed.
bool TriggerPairs::Before(const Pair& x, const Pair& y) {
  return x.first != y.first ? x.first < y.first : x.second < y.second;
}

void TriggerPairs::BeginStep() {
  current_.clear();
}

void TriggerPairs::Add(uint64_t id1, Collider& collider1, uint64_t id2, Collider& collider2) {
  // The smaller id goes first, so 7 with 3 and 3 with 7 both become (3, 7) and compare equal.
  if (id1 < id2) {
    current_.push_back(Pair{id1, id2, Ref<Collider>(collider1), Ref<Collider>(collider2)});
  } else {
    current_.push_back(Pair{id2, id1, Ref<Collider>(collider2), Ref<Collider>(collider1)});
  }
}

void TriggerPairs::Deliver() {
  // Two triggers overlapping are found from both sides: keep one.
  std::sort(current_.begin(), current_.end(), Before);
  auto same = [](const Pair& x, const Pair& y) {
    return x.first == y.first && x.second == y.second;
  };
  current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());

  exits_.clear();
  entries_.clear();
  // With (1,2) and (1,4) before and (1,4) and (3,5) now, (1,2) is an exit and (3,5) an entry.
  std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(),
                      std::back_inserter(exits_), Before);
  std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(entries_), Before);
  // The older list lands in `current_`, where BeginStep must clear it before new pairs are added.
  std::swap(previous_, current_);

  for (const Pair& pair : exits_)
    Notify(pair, false);
  for (const Pair& pair : entries_)
    Notify(pair, true);
}

// Both references are tested again before the second side, and a pair that has lost either
// collider is reported to neither.
void TriggerPairs::Notify(const Pair& pair, bool entered) {
  // Each side's handlers may destroy either collider.
  if (Collider* a = pair.a.Get(); a && pair.b) NotifySide(*a, *pair.b.Get(), entered);
  if (Collider* b = pair.b.Get(); b && pair.a) NotifySide(*b, *pair.a.Get(), entered);
}

// The behaviours of the collider's object hear of it, and those of the object of the body
// it belongs to, when that is another one.
void TriggerPairs::NotifySide(Collider& self, Collider& other, bool entered) {
  // Recipients are gathered as references before any handler runs, since a handler may change the
  // component lists being walked.
  recipients_.clear();
  auto collect = [this](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
        recipients_.emplace_back(behaviour);
    }
  };
  collect(self.GetSceneObject());
  if (RigidBody* body = self.AttachedRigidBody();
      body && &body->GetSceneObject() != &self.GetSceneObject()) {
    collect(body->GetSceneObject());
  }
  const Ref<Collider> otherRef(other);
  for (const Ref<Behaviour>& recipient : recipients_) {
    Behaviour* behaviour = recipient.Get();
    Collider* stillThere = otherRef.Get();
    // Losing the other collider ends the round, while a destroyed or disabled recipient is only
    // passed over.
    if (!stillThere) return;
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    BehaviourRunner& runner = WorldInternals::Runner(behaviour->GetSceneObject().GetWorld());
    if (entered) {
      runner.DeliverTriggerEntered(*behaviour, *stillThere);
    } else {
      runner.DeliverTriggerExited(*behaviour, *stillThere);
    }
  }
}

}  // namespace Engine
