/*
 * Ties a collider's enabled state to its membership in the world's PhysicsWorld. While it is a
 * member, entry_ points to its record there, and changes to the shape are passed on through
 * ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

Collider::~Collider() = default;

void Collider::Reflect(ClassBuilder<Collider>& c) {
  c.Field("isTrigger", &Collider::isTrigger_).Field("center", &Collider::center_);
}

void Collider::SetIsTrigger(bool isTrigger) {
  if (isTrigger_ == isTrigger) return;
  isTrigger_ = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

// With a record, the physics world's answer counts; without one, the parents are searched upwards
// from the collider's own object, passing over disabled bodies.
RigidBody* Collider::AttachedRigidBody() const {
  if (entry_) return PhysicsWorld::BodyOf(*entry_);
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    for (RigidBody* body : t->GetSceneObject().GetComponents<RigidBody>()) {
      if (body->Enabled()) return body;
    }
  }
  return nullptr;
}

void Collider::OnEnable() {
  GetSceneObject().GetWorld().Service<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* physics = GetSceneObject().GetWorld().FindService<PhysicsWorld>()) {
    physics->RemoveCollider(*this);
  }
}

void Collider::ShapeChanged() {
  // Without a record there is nothing to refresh; the changed fields simply wait in the collider.
  if (entry_) GetSceneObject().GetWorld().Service<PhysicsWorld>().RefreshCollider(*this);
}

}  // namespace Engine
