#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Engine {

// Two colliders, known by their registration numbers, the lower first: how the physics world
// keeps the pairs it reports on (overlaps, contacts) in sets that order and compare cheaply.
struct ColliderPair {
  uint64_t first;
  uint64_t second;
  Ref<Collider> a;  // the collider numbered `first`
  Ref<Collider> b;

  static ColliderPair Of(uint64_t id1, Collider& collider1, uint64_t id2, Collider& collider2) {
    if (id1 < id2)
      return ColliderPair{id1, id2, Ref<Collider>(collider1), Ref<Collider>(collider2)};
    return ColliderPair{id2, id1, Ref<Collider>(collider2), Ref<Collider>(collider1)};
  }
  static bool Before(const ColliderPair& x, const ColliderPair& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
  }
  static bool Same(const ColliderPair& x, const ColliderPair& y) {
    return x.first == y.first && x.second == y.second;
  }
};

}  // namespace Engine
