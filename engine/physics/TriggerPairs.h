#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;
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
  struct Pair {
    uint64_t first;  // the lower registration number
    uint64_t second;
    Ref<Collider> a;  // the collider numbered `first`
    Ref<Collider> b;
  };
  static bool Before(const Pair& x, const Pair& y);
  void Notify(const Pair& pair, bool entered);
  void NotifySide(Collider& self, Collider& other, bool entered);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<Pair> exits_;
  std::vector<Pair> entries_;
  std::vector<Ref<Behaviour>> recipients_;  // kept, so that a step allocates nothing
};

}  // namespace Engine
