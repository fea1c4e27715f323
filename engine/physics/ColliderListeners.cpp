/*
 * Refills recipients_ with the behaviours to tell for one collider, its own object's first, then
 * its body's.
 */
#include "engine/physics/ColliderListeners.h"

#include "engine/physics/RigidBody.h"

namespace Engine {

void ColliderListeners::Collect(Collider& self) {
  recipients_.clear();
  CollectFrom(self.GetSceneObject());
  // A body on the same object is skipped, or its behaviours would be listed twice.
  if (RigidBody* body = self.AttachedRigidBody();
      body && &body->GetSceneObject() != &self.GetSceneObject()) {
    CollectFrom(body->GetSceneObject());
  }
}

void ColliderListeners::CollectFrom(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
      recipients_.emplace_back(behaviour);
  }
}

}  // namespace Engine
