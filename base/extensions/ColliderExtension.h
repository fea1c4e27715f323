#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Tavik::Base {

// Look-ups from a collider to the rigid body that moves it.
class ColliderExtension {
 public:
  // value = the first T on the object of the body the collider is attached to (which may
  // be an ancestor of the collider's own object), or nullptr when it has no body: the
  // collider's own object is not searched unless it is the body's. Whether one was found.
  template <class T>
  static bool TryGetComponentOnBody(const Engine::Collider& collider, T*& value) {
    Engine::RigidBody* body = collider.AttachedRigidBody();
    value = body ? body->GetComponent<T>() : nullptr;
    return value != nullptr;
  }
};

}  // namespace Tavik::Base
