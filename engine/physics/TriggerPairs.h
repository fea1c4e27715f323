#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/ColliderListeners.h"
#include "engine/physics/ColliderPair.h"

namespace Engine {

class Collider;

// The trigger overlaps of one physics world. After every fixed step the world lists the
// pairs (trigger collider, other collider) that overlap now; Deliver then tells both sides'
// behaviours about each pair that began or ended since the step before: exits first, then
// entries, each in the order of the colliders' registration numbers. A pair whose collider
// was destroyed meanwhile is dropped without a word: there is nothing left to name.
class TriggerPairs {
 public:
  // Call once per step before the Add calls. `id`s are the colliders' registration numbers.
  void BeginStep();
  void Add(uint64_t id1, Collider& collider1, uint64_t id2, Collider& collider2);
  // Runs the notifications (game code, which may change anything in the world).
  void Deliver();

 private:
  void Notify(const ColliderPair& pair, bool entered);

  std::vector<ColliderPair> previous_;
  std::vector<ColliderPair> current_;
  std::vector<ColliderPair> exits_;
  std::vector<ColliderPair> entries_;
  ColliderListeners listeners_;
};

}  // namespace Engine
