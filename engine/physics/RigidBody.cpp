/*
 * Passes a body's settings and motion calls on to the physics world while `entry_` points at its
 * record there, and works from the component's own fields while `entry_` is null. The setters for
 * mass, gravity, kinematic and collision detection store the new value before calling the world,
 * because the record reads settings back through its RigidBody pointer, as BodyEntry::Kinematic
 * does. Enabling and disabling the component ask the world to add or remove the body.
 */
#include "engine/physics/RigidBody.h"

#include <cmath>
#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

RigidBody::~RigidBody() = default;

void RigidBody::Reflect(ClassBuilder<RigidBody>& c) {
  c.Field("mass", &RigidBody::mass_)
      .Field("useGravity", &RigidBody::useGravity_)
      .Field("isKinematic", &RigidBody::isKinematic_)
      .Field("detectCollisions", &RigidBody::detectCollisions_)
      .Property("minContactSpeed", &RigidBody::MinContactSpeed, &RigidBody::SetMinContactSpeed);
}

void RigidBody::OnEnable() {
  GetSceneObject().GetWorld().Service<PhysicsWorld>().AddBody(*this);
}

void RigidBody::OnDisable() {
  // The service is looked up and may be null, so disabling a body in a world without physics does
  // nothing.
  if (PhysicsWorld* physics = GetSceneObject().GetWorld().FindService<PhysicsWorld>()) {
    physics->RemoveBody(*this);
  }
}

void RigidBody::SetMass(float mass) {
  // Negated so that NaN, which fails every comparison, is refused too; infinity passes the first
  // test and is caught by the second. Throwing before the store keeps the old mass.
  if (!(mass > 0) || !std::isfinite(mass)) {
    throw std::invalid_argument("RigidBody::SetMass(): mass must be positive and finite");
  }
  mass_ = mass;
  if (entry_) PhysicsWorld::RebuildBody(*entry_);
}

void RigidBody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  if (entry_) PhysicsWorld::ApplyGravity(*entry_);
}

void RigidBody::SetIsKinematic(bool isKinematic) {
  // Switching leaves the body at rest, so setting the value it already has must return here or it
  // would stop a moving body.
  if (isKinematic_ == isKinematic) return;
  isKinematic_ = isKinematic;
  if (entry_) PhysicsWorld::SwitchKinematic(*entry_);
}

void RigidBody::SetDetectCollisions(bool detect) {
  if (detectCollisions_ == detect) return;
  detectCollisions_ = detect;
  if (entry_) PhysicsWorld::RebuildBody(*entry_);
}

void RigidBody::SetMinContactSpeed(float speed) {
  if (!(speed >= 0)) {
    throw std::invalid_argument("RigidBody::SetMinContactSpeed(): speed must be 0 or more");
  }
  minContactSpeed_ = speed;
}

Vector3 RigidBody::Velocity() const {
  return entry_ ? PhysicsWorld::LinearVelocity(*entry_) : velocity_;
}

void RigidBody::SetVelocity(const Vector3& velocity) {
  // With a record only the world is told and `velocity_` keeps its older value, so read the speed
  // through Velocity(), not the field.
  if (entry_) {
    PhysicsWorld::SetLinearVelocity(*entry_, velocity);
  } else {
    velocity_ = velocity;
  }
}

Vector3 RigidBody::AngularVelocity() const {
  return entry_ ? PhysicsWorld::AngularVelocity(*entry_) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vector3& velocity) {
  if (entry_) {
    PhysicsWorld::SetAngularVelocity(*entry_, velocity);
  } else {
    angularVelocity_ = velocity;
  }
}

Vector3 RigidBody::WorldCenterOfMass() const {
  return entry_ ? PhysicsWorld::WorldCenterOfMass(*entry_) : GetTransform().Position();
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
  if (entry_) PhysicsWorld::AddForce(*entry_, force, mode);
}

bool RigidBody::IsSleeping() const {
  return entry_ && PhysicsWorld::IsSleeping(*entry_);
}

void RigidBody::WakeUp() {
  if (entry_) PhysicsWorld::WakeUp(*entry_);
}

}  // namespace Engine
