#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerPairs.h"

// Trigger detection: which colliders may meet a trigger and Bullet's narrow phase run on
// demand for them (box overlap queries use it too).

namespace Engine {

namespace {

// Collects whether two shapes touch or overlap. Contact points further apart than touching
// are reported too (the collision code works with a small look-ahead): they do not count.
struct TouchResult : btManifoldResult {
  TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
      : btManifoldResult(a, b) {}
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    if (depth <= 0) touching = true;
  }
  bool touching = false;
};

}  // namespace

const btCollisionObject& PhysicsWorld::Impl::ObjectAndPose(const ColliderEntry& entry,
                                                           btTransform& pose) const {
  if (entry.object) {
    pose = entry.object->getWorldTransform();
    return *entry.object;
  }
  const BodyEntry& body = *entry.body;
  pose = body.body->getWorldTransform();
  if (body.UsesCompound()) pose *= body.compound->getChildTransform(entry.childIndex);
  return *body.body;
}

// Runs Bullet's narrow phase for two shapes, child by child rather than through compounds
// (whose collision code allocates): exact at the poses of now, and allocation-free since
// Bullet takes the algorithm and its contact manifold from pools.
bool PhysicsWorld::Impl::Touches(const btCollisionObject& objectA, const btCollisionShape& shapeA,
                                 const btTransform& poseA, const btCollisionObject& objectB,
                                 const btCollisionShape& shapeB, const btTransform& poseB) {
  if (shapeA.isConvex() && shapeB.isConvex()) {
    // Two convex shapes touch when the distance of their cores is within their margins;
    // GJK alone decides that, without the penetration depth a contact would compute.
    const auto& convexA = static_cast<const btConvexShape&>(shapeA);
    const auto& convexB = static_cast<const btConvexShape&>(shapeB);
    btGjkEpaSolver2::sResults distance;
    if (!btGjkEpaSolver2::Distance(&convexA, poseA, &convexB, poseB, btVector3(1, 0, 0),
                                   distance)) {
      return true;  // the cores overlap
    }
    const btScalar gap = (distance.witnesses[0] - distance.witnesses[1]).length();
    return gap <= convexA.getMargin() + convexB.getMargin();
  }
  const btCollisionObjectWrapper a(nullptr, &shapeA, &objectA, poseA, -1, -1);
  const btCollisionObjectWrapper b(nullptr, &shapeB, &objectB, poseB, -1, -1);
  // Our own manifold: some algorithms make none for two objects that are both asleep (a
  // trigger and a body at rest in it), and would then see nothing.
  btPersistentManifold* manifold = dispatcher.getNewManifold(&objectA, &objectB);
  btCollisionAlgorithm* algorithm =
      dispatcher.findAlgorithm(&a, &b, manifold, BT_CLOSEST_POINT_ALGORITHMS);
  TouchResult result(&a, &b);
  if (algorithm) {
    algorithm->processCollision(&a, &b, world.getDispatchInfo(), &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
  }
  dispatcher.releaseManifold(manifold);
  return result.touching;
}

// A trigger meets another collider when their layers collide, at least one of the two
// moves with a body (two static colliders never meet), they are not parts of one body, and
// neither body has collision detection off.
bool PhysicsWorld::Impl::MayMeet(const ColliderEntry& trigger, const ColliderEntry& other) const {
  if (!trigger.body && !other.body) return false;
  if (trigger.body == other.body) return false;
  if (other.body && !other.body->rigidBody->DetectCollisions()) return false;
  return layers.Collides(trigger.collider->GetSceneObject().Layer(),
                         other.collider->GetSceneObject().Layer());
}

// Tested after the step at the poses it produced, so an overlap is reported in the step in
// which it begins or ends (Bullet's own contacts are those of the step's start).
void PhysicsWorld::Impl::FindTriggerPairs(TriggerPairs& pairs) {
  pairs.BeginStep();
  for (auto& triggerEntry : colliders) {
    ColliderEntry& trigger = *triggerEntry;
    if (!trigger.object || !trigger.collider->IsTrigger()) continue;
    if (trigger.body && !trigger.body->rigidBody->DetectCollisions()) continue;
    const btTransform& triggerPose = trigger.object->getWorldTransform();
    btVector3 triggerMin, triggerMax;
    trigger.shape->getAabb(triggerPose, triggerMin, triggerMax);
    for (auto& otherEntry : colliders) {
      ColliderEntry& other = *otherEntry;
      if (&other == &trigger || !MayMeet(trigger, other)) continue;
      btTransform otherPose;
      const btCollisionObject& otherObject = ObjectAndPose(other, otherPose);
      btVector3 otherMin, otherMax;
      other.shape->getAabb(otherPose, otherMin, otherMax);
      if (!TestAabbAgainstAabb2(triggerMin, triggerMax, otherMin, otherMax)) continue;
      if (Touches(*trigger.object, *trigger.shape, triggerPose, otherObject, *other.shape,
                  otherPose)) {
        pairs.Add(trigger.id, *trigger.collider, other.id, *other.collider);
      }
    }
  }
}

}  // namespace Engine
