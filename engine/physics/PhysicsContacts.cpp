#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"

// Solid contacts: which pairs of solid colliders the solver pushed apart in a step, and how
// fast they met.
//
// The speed is measured from the bodies' velocities before the step, at the contact point,
// along the contact normal. The alternative, the normal impulse the solver applied over the
// body's mass, is exact only for one body on something fixed hit at one point: it is shared
// out over several points, includes the push out of overlaps and the step's gravity, and
// needs the reduced mass of the pair when both move. The velocities before the step are the
// ones the bodies arrived with; the contact points are those of the step's start too.

namespace Engine {

void PhysicsWorld::Impl::BeforeTick(btDynamicsWorld* world, btScalar /*step*/) {
  static_cast<Impl*>(world->getWorldUserInfo())->KeepVelocities();
}

// Called by Bullet at the start of a step, after it derived the kinematic bodies' velocities
// from their moves and before contacts are found and solved.
void PhysicsWorld::Impl::KeepVelocities() {
  for (auto& entry : bodies) {
    BodyEntry& body = *entry;
    body.linearBefore = body.body->getLinearVelocity();
    body.angularBefore = body.body->getAngularVelocity();
    body.centerBefore = body.body->getCenterOfMassPosition();
  }
}

// The solid collider of a Bullet object: a static one is its own; a body's is the compound
// child the contact is on. nullptr for what is not one of ours.
const ColliderEntry* PhysicsWorld::Impl::SolidAt(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex2() == kColliderObject) {
    return static_cast<const ColliderEntry*>(object.getUserPointer());
  }
  if (object.getUserIndex2() != kBodyObject) return nullptr;
  const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
  if (!body.UsesCompound()) return body.solids.empty() ? nullptr : body.solids.front();
  const auto count = static_cast<int>(body.solids.size());
  return childIndex >= 0 && childIndex < count ? body.solids[childIndex] : nullptr;
}

btVector3 PhysicsWorld::Impl::VelocityBefore(const btCollisionObject& object,
                                             const btVector3& point) {
  if (object.getUserIndex2() != kBodyObject) return btVector3(0, 0, 0);
  const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
  return body.linearBefore + body.angularBefore.cross(point - body.centerBefore);
}

namespace {

float MinContactSpeedOf(const ColliderEntry& entry) {
  return entry.body ? entry.body->rigidBody->MinContactSpeed() : 0.0f;
}

}  // namespace

// Every point Bullet keeps for a pair of solid colliders: those it keeps while they are a
// little apart get no push from the solver. Pairs asleep keep their points and last pushes,
// so bodies at rest stay in touch. Triggers never pair in the Bullet world, nor do static and
// kinematic colliders with each other.
void PhysicsWorld::Impl::FindContacts(ContactPairs& pairs) const {
  pairs.BeginStep();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& objectA = *manifold.getBody0();
    const btCollisionObject& objectB = *manifold.getBody1();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      const ColliderEntry* a = SolidAt(objectA, point.m_index0);
      const ColliderEntry* b = SolidAt(objectB, point.m_index1);
      if (!a || !b) continue;
      // The normal points from B to A: coming together, A moves against it relative to B.
      const btVector3 relative = VelocityBefore(objectA, point.getPositionWorldOnA()) -
                                 VelocityBefore(objectB, point.getPositionWorldOnB());
      const float speed = std::max(0.0f, -relative.dot(point.m_normalWorldOnB));
      pairs.Add(a->id, *a->collider, b->id, *b->collider, point.m_appliedImpulse > 0, speed,
                std::max(MinContactSpeedOf(*a), MinContactSpeedOf(*b)));
    }
  }
}

}  // namespace Engine
