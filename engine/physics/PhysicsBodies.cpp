#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WorldPose.h"

// How bodies move: their motion type and gravity, the syncing of poses before and after a
// step, and what RigidBody asks of its Bullet body.

namespace Engine {

// Kinematic: mass 0, Bullet's kinematic flag, never asleep. Dynamic: mass and inertia, awake.
// The body must be out of the Bullet world: changing this in place leaves it hovering.
void PhysicsWorld::Impl::ApplyMotionType(BodyEntry& body, const btVector3& inertia) {
  btRigidBody& bullet = *body.body;
  const bool kinematic = body.Kinematic();
  if (kinematic) {
    bullet.setMassProps(0, btVector3(0, 0, 0));
  } else {
    bullet.setMassProps(body.rigidBody->Mass(), inertia);
  }
  int flags = bullet.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  bullet.setCollisionFlags(flags);
  bullet.updateInertiaTensor();
  bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);  // we set it per body
  bullet.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  bullet.setDeactivationTime(0);
}

// Per body: a change of the world's gravity in Bullet skips sleeping bodies.
void PhysicsWorld::Impl::ApplyGravity(BodyEntry& body) {
  body.body->setGravity(body.rigidBody->UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
}

// Before the step: kinematic bodies go where their transforms are (Bullet derives their
// velocity from the move); anything else code has moved is teleported there.
void PhysicsWorld::Impl::SyncIn() {
  for (auto& body : bodies)
    SyncBodyIn(*body);
  for (auto& entry : colliders) {
    if (entry->object && !entry->body) SyncStaticIn(*entry);
  }
}

void PhysicsWorld::Impl::SyncBodyIn(BodyEntry& body) {
  RigidBody& rigidBody = *body.rigidBody;
  const WorldPose now = WorldPose::Of(rigidBody.GetTransform());
  if (now.scale != body.pose.scale) {
    Rebuild(body, true);
  } else if (rigidBody.GetSceneObject().Layer() != body.layer) {
    body.layer = rigidBody.GetSceneObject().Layer();
    ApplyBodyFilter(body);
  }
  btRigidBody& bullet = *body.body;
  if (body.Kinematic()) {
    bullet.setWorldTransform(PoseOf(now) * body.principal);
    body.pose = now;
  } else if (!(now == body.pose)) {
    const btTransform pose = PoseOf(now) * body.principal;
    bullet.setWorldTransform(pose);
    bullet.setInterpolationWorldTransform(pose);
    bullet.activate(true);
    body.pose = now;
  }
  body.awakeBeforeStep = bullet.isActive();
}

void PhysicsWorld::Impl::SyncStaticIn(ColliderEntry& entry) {
  const int layer = entry.collider->GetSceneObject().Layer();
  if (layer != entry.layer) {
    entry.layer = layer;
    ApplyColliderFilter(entry);
  }
  const WorldPose now = WorldPose::Of(entry.collider->GetTransform());
  if (now == entry.pose) return;
  if (now.scale == entry.pose.scale) {
    MoveObject(entry, now);
  } else if (!ResizeInPlace(entry)) {
    Unplace(entry);
    Place(entry);
  }
}

void PhysicsWorld::Impl::MoveObject(ColliderEntry& entry, const WorldPose& pose) {
  const btTransform placed = ShapePose(pose, entry.center);
  entry.object->setWorldTransform(placed);
  entry.object->setInterpolationWorldTransform(placed);
  world.updateSingleAabb(entry.object.get());  // or queries miss it until the next step
  entry.pose = pose;
}

// After the step: dynamic bodies that moved write their pose to their transforms, and the
// triggers on bodies follow.
void PhysicsWorld::Impl::SyncOut() {
  for (auto& body : bodies) {
    if (!body->Kinematic() && (body->awakeBeforeStep || body->body->isActive())) WriteBack(*body);
  }
  for (auto& entry : colliders) {
    if (entry->object && entry->body) FollowBody(*entry);
  }
}

void PhysicsWorld::Impl::WriteBack(BodyEntry& body) {
  const btTransform object = body.body->getWorldTransform() * body.principal.inverse();
  Transform& transform = body.rigidBody->GetTransform();
  transform.SetPositionAndRotation(FromBt(object.getOrigin()), FromBt(object.getRotation()));
  body.pose = WorldPose::Of(transform);  // as read back, so that only code's moves differ
}

void PhysicsWorld::Impl::FollowBody(ColliderEntry& trigger) {
  const WorldPose now = WorldPose::Of(trigger.collider->GetTransform());
  const int layer = trigger.collider->GetSceneObject().Layer();
  if (layer != trigger.layer) {
    trigger.layer = layer;
    ApplyColliderFilter(trigger);
  }
  if (now == trigger.pose) return;
  if (now.scale == trigger.pose.scale) {
    MoveObject(trigger, now);
  } else if (!ResizeInPlace(trigger)) {
    Unplace(trigger);
    Place(trigger);
  }
}

RigidBody* PhysicsWorld::BodyOf(const ColliderEntry& entry) {
  return entry.body ? entry.body->rigidBody : nullptr;
}

void PhysicsWorld::RebuildBody(BodyEntry& entry) {
  entry.owner->impl_->Rebuild(entry, false);
}

// Leaves the body at rest where its transform is: a kinematic body's made-up velocity
// must not carry over into the simulation, and a dynamic one stops when it is taken over.
void PhysicsWorld::SwitchKinematic(BodyEntry& entry) {
  entry.owner->impl_->Rebuild(entry, false);
  btRigidBody& bullet = *entry.body;
  bullet.setLinearVelocity(btVector3(0, 0, 0));
  bullet.setAngularVelocity(btVector3(0, 0, 0));
  bullet.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  bullet.setInterpolationAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsWorld::ApplyGravity(BodyEntry& entry) {
  entry.owner->impl_->ApplyGravity(entry);
  entry.body->activate(true);  // a body asleep in the air falls when gravity comes back
}

Vector3 PhysicsWorld::LinearVelocity(const BodyEntry& entry) {
  return FromBt(entry.body->getLinearVelocity());
}

// Setting a velocity does not wake a sleeping Bullet body by itself.
void PhysicsWorld::SetLinearVelocity(BodyEntry& entry, const Vector3& velocity) {
  if (entry.Kinematic()) return;
  entry.body->setLinearVelocity(ToBt(velocity));
  entry.body->activate(true);
}

Vector3 PhysicsWorld::AngularVelocity(const BodyEntry& entry) {
  return FromBt(entry.body->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyEntry& entry, const Vector3& velocity) {
  if (entry.Kinematic()) return;
  entry.body->setAngularVelocity(ToBt(velocity));
  entry.body->activate(true);
}

Vector3 PhysicsWorld::WorldCenterOfMass(const BodyEntry& entry) {
  const WorldPose pose = WorldPose::Of(entry.rigidBody->GetTransform());
  return pose.position + pose.rotation * FromBt(entry.principal.getOrigin());
}

void PhysicsWorld::AddForce(BodyEntry& entry, const Vector3& force, ForceMode mode) {
  if (entry.Kinematic()) return;
  btRigidBody& bullet = *entry.body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      bullet.applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      bullet.applyCentralForce(f * entry.rigidBody->Mass());
      break;
    case ForceMode::Impulse:
      bullet.applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      bullet.setLinearVelocity(bullet.getLinearVelocity() + f);
      break;
  }
  bullet.activate(true);
}

bool PhysicsWorld::IsSleeping(const BodyEntry& entry) {
  return !entry.Kinematic() && entry.body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(BodyEntry& entry) {
  entry.body->activate(true);
}

}  // namespace Engine
