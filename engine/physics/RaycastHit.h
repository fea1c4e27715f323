#pragma once

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace Engine {

class Collider;

// One hit of a ray or a sweep, in world space. A value: callers may keep it, so the
// collider is a Ref that reads as empty once the collider is destroyed.
struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // unit length, pointing away from the collider that was hit
  float distance = 0;       // along the query's direction, from its start
};

}  // namespace Engine
