#pragma once

// The physics world's own state: its entries for colliders and bodies, and the Bullet world
// they live in. Internal to engine/physics: only its .cpp files include this.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsBullet.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WorldPose.h"

namespace Engine {

// One collider taking part in physics.
struct ColliderEntry {
  Collider* collider = nullptr;  // alive while the entry is: it leaves before it goes
  uint64_t id = 0;               // registration number: trigger pair identity, result order
  BodyEntry* body = nullptr;     // the body it belongs to, nullptr when static
  std::unique_ptr<btCollisionShape> shape;
  Vector3 center{0, 0, 0};  // of the shape, in its object's frame, scaled
  float volume = 0;
  // Its own Bullet object: static colliders and triggers. Solid colliders of a body are
  // children of the body's compound instead, at `childIndex`.
  std::unique_ptr<btCollisionObject> object;
  int childIndex = -1;
  WorldPose pose;  // its object's pose when its own object was last placed
  int layer = 0;   // the layer its own object's collision filter was made for
};

// One rigid body taking part in physics.
struct BodyEntry {
  PhysicsWorld* owner = nullptr;
  RigidBody* rigidBody = nullptr;  // alive while the entry is
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  // The centre-of-mass frame (Bullet's body frame) in the object's frame. Bullet's body
  // pose = object pose × principal.
  btTransform principal = btTransform::getIdentity();
  // In compound order. A body with one solid collider uses that collider's shape itself,
  // as a compound would only add cost to every contact.
  std::vector<ColliderEntry*> solids;
  std::vector<ColliderEntry*> triggers;  // its trigger colliders, with objects of their own
  WorldPose pose;                        // its object's pose when last synced
  int layer = 0;                         // the layer its collision filter was made for
  bool inWorld = false;
  bool awakeBeforeStep = false;
  // At the start of the last step, before its solver ran: what contacts are measured with.
  btVector3 linearBefore{0, 0, 0};
  btVector3 angularBefore{0, 0, 0};
  btVector3 centerBefore{0, 0, 0};

  bool Kinematic() const { return rigidBody->IsKinematic(); }
  bool UsesCompound() const { return body->getCollisionShape() == compound.get(); }
};

// Pairs two Bullet objects for contacts only when their layers collide and one of them is
// simulated: static and kinematic objects never need to meet each other.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
  }
};

// One hit of SweepAll, kept until the hits are sorted.
struct SweptHit {
  btScalar fraction;
  uint64_t id;
  const ColliderEntry* collider;
  btVector3 point;
  btVector3 normal;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Registration and collision filters (PhysicsWorld.cpp).
  BodyEntry* FindBody(const Collider& collider) const;
  void Place(ColliderEntry& entry);
  void Unplace(ColliderEntry& entry);
  void Open(BodyEntry& body);
  void Close(BodyEntry& body);
  void Rebuild(BodyEntry& body, bool remakeShapes);
  void RemakeShape(ColliderEntry& entry, const WorldPose& pose);
  // A box or sphere that is an object of its own and stays one takes its new size (its
  // own, or its object's scale) and centre where it is: nothing is made anew, so a UI box
  // refitted to its element, or a collider whose object a tween scales, allocates nothing.
  // False when the change needs the collider placed again.
  bool ResizeInPlace(ColliderEntry& entry);
  void ApplyFilter(btCollisionObject& object, int group, int mask);
  void ApplyBodyFilter(BodyEntry& body);
  void ApplyColliderFilter(ColliderEntry& entry);

  // Motion and stepping (PhysicsBodies.cpp).
  void ApplyMotionType(BodyEntry& body, const btVector3& inertia);
  void ApplyGravity(BodyEntry& body);
  void SyncIn();
  void SyncBodyIn(BodyEntry& body);
  void SyncStaticIn(ColliderEntry& entry);
  void SyncOut();
  void WriteBack(BodyEntry& body);
  void FollowBody(ColliderEntry& trigger);
  void MoveObject(ColliderEntry& entry, const WorldPose& pose);

  // Trigger detection and the narrow phase on demand, which box overlaps use too
  // (PhysicsTriggers.cpp).
  void FindTriggerPairs(TriggerPairs& pairs);
  bool MayMeet(const ColliderEntry& trigger, const ColliderEntry& other) const;
  const btCollisionObject& ObjectAndPose(const ColliderEntry& entry, btTransform& pose) const;
  bool Touches(const btCollisionObject& objectA, const btCollisionShape& shapeA,
               const btTransform& poseA, const btCollisionObject& objectB,
               const btCollisionShape& shapeB, const btTransform& poseB);

  // Contacts (PhysicsContacts.cpp).
  static void BeforeTick(btDynamicsWorld* world, btScalar step);
  void KeepVelocities();
  void FindContacts(ContactPairs& pairs) const;
  static const ColliderEntry* SolidAt(const btCollisionObject& object, int childIndex);
  static btVector3 VelocityBefore(const btCollisionObject& object, const btVector3& point);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter pairFilter;

  LayerCollisionMatrix layers;
  Vector3 gravity{0, kGravity, 0};
  bool queriesHitTriggers = true;
  uint64_t nextId = 1;
  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // in registration order
  std::vector<std::unique_ptr<BodyEntry>> bodies;         // in registration order

  // Kept between calls, so that steps and queries allocate nothing once warmed up.
  std::vector<btScalar> masses;
  std::vector<SweptHit> sweptHits;
  std::vector<RaycastHit> hits;
  std::vector<Collider*> overlaps;
};

}  // namespace Engine
