#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WorldPose.h"

// Bullet is used only in this file: our headers name none of its types, so nothing else
// needs its headers, and the rules for driving it (see the notes at each step) stay here.

namespace Engine {

namespace {

btVector3 ToBt(const Vector3& v) {
  return btVector3(v.x, v.y, v.z);
}
btQuaternion ToBt(const Quaternion& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
Vector3 FromBt(const btVector3& v) {
  return Vector3(v.x(), v.y(), v.z());
}
Quaternion FromBt(const btQuaternion& q) {
  return MakeQuaternion(q.x(), q.y(), q.z(), q.w());
}
btTransform PoseOf(const WorldPose& pose) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}
// Where a collider's shape sits: its object's pose moved by the shape's (scaled) centre.
btTransform ShapePose(const WorldPose& pose, const Vector3& center) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * center));
}

// What a Bullet object's user index 2 says its user pointer is.
constexpr int kColliderObject = 1;  // a ColliderEntry: a static collider or a trigger
constexpr int kBodyObject = 2;      // a BodyEntry: a rigid body and its solid colliders

constexpr float kGravity = -9.81f;
// Bullet rounds box edges by the margin, which it keeps inside the box. Solid boxes keep its
// usual margin (steadier stacking); triggers and query boxes get nearly square corners.
constexpr float kSolidBoxMargin = 0.04f;
constexpr float kExactBoxMargin = 0.001f;
constexpr float kSmallestSize = 1.0e-4f;  // shapes of size zero upset the collision code
// A body without solid colliders still falls: it spins like a ball of half a metre.
constexpr float kBareInertiaPerKg = 0.1f;

btVector3 BoxHalfExtents(const Vector3& halfExtents) {
  return ToBt(glm::max(glm::abs(halfExtents), Vector3(kSmallestSize)));
}

// Bullet keeps the margin inside the box; it must not be more than half the box.
void SetBoxMargin(btBoxShape& box, const btVector3& halfExtents, float margin) {
  box.setMargin(std::min(margin, 0.5f * halfExtents[halfExtents.minAxis()]));
}

std::unique_ptr<btCollisionShape> MakeBox(const Vector3& halfExtents, float margin) {
  const btVector3 h = BoxHalfExtents(halfExtents);
  auto box = std::make_unique<btBoxShape>(h);
  SetBoxMargin(*box, h, margin);
  return box;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, bool trigger) {
  const float radius = std::max(shape.radius, kSmallestSize);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return MakeBox(shape.halfExtents, trigger ? kExactBoxMargin : kSolidBoxMargin);
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(radius);
    case ColliderShape::Kind::Capsule:
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shape.straightLength);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, shape.straightLength);
      return std::make_unique<btCapsuleShape>(radius, shape.straightLength);
  }
  throw std::logic_error("PhysicsWorld: unknown collider shape");
}

int Group(int layer) {
  return static_cast<int>(LayerBit(layer));
}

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

  bool Kinematic() const { return rigidBody->IsKinematic(); }
  bool UsesCompound() const { return body->getCollisionShape() == compound.get(); }
};

namespace {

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

// Which colliders a query sees: those on a layer of the mask, triggers only if asked.
struct QueryFilter {
  uint32_t mask;
  bool triggers;

  bool Passes(const ColliderEntry& entry) const {
    return (mask & LayerBit(entry.collider->GetSceneObject().Layer())) != 0 &&
           (triggers || !entry.collider->IsTrigger());
  }
  // Whether any collider of a Bullet object may pass (the broadphase asks per object).
  bool PassesObject(const btCollisionObject& object) const {
    if (object.getUserIndex2() == kColliderObject) {
      return Passes(*static_cast<const ColliderEntry*>(object.getUserPointer()));
    }
    const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
    return std::any_of(body.solids.begin(), body.solids.end(),
                       [this](const ColliderEntry* entry) { return Passes(*entry); });
  }
  // The collider a hit names, when it passes; Bullet names a compound child by its index.
  const ColliderEntry* Resolve(const btCollisionObject& object,
                               const btCollisionWorld::LocalShapeInfo* part) const {
    if (object.getUserIndex2() == kColliderObject) {
      return static_cast<const ColliderEntry*>(object.getUserPointer());
    }
    const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
    const int index = !body.UsesCompound() ? 0 : part ? part->m_triangleIndex : -1;
    if (index < 0 || index >= static_cast<int>(body.solids.size())) return nullptr;
    const ColliderEntry* entry = body.solids[static_cast<size_t>(index)];
    return Passes(*entry) ? entry : nullptr;
  }
};

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
  explicit ClosestRay(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.PassesObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit,
                           bool normalInWorldSpace) override {
    const ColliderEntry* entry = filter.Resolve(*hit.m_collisionObject, hit.m_localShapeInfo);
    if (!entry) return m_closestHitFraction;
    m_closestHitFraction = hit.m_hitFraction;
    m_collisionObject = hit.m_collisionObject;
    collider = entry;
    normal = WorldNormal(*hit.m_collisionObject, hit.m_hitNormalLocal, normalInWorldSpace);
    return hit.m_hitFraction;
  }
  QueryFilter filter;
  const ColliderEntry* collider = nullptr;
  btVector3 normal{0, 0, 0};
};

struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
  explicit ClosestSweep(QueryFilter f) : filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.PassesObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit,
                           bool normalInWorldSpace) override {
    const ColliderEntry* entry = filter.Resolve(*hit.m_hitCollisionObject, hit.m_localShapeInfo);
    if (!entry) return m_closestHitFraction;
    m_closestHitFraction = hit.m_hitFraction;
    collider = entry;
    point = hit.m_hitPointLocal;  // Bullet gives the sweep's hit point in world space
    normal = WorldNormal(*hit.m_hitCollisionObject, hit.m_hitNormalLocal, normalInWorldSpace);
    return hit.m_hitFraction;
  }
  QueryFilter filter;
  const ColliderEntry* collider = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

struct SweptHit {
  btScalar fraction;
  uint64_t id;
  const ColliderEntry* collider;
  btVector3 point;
  btVector3 normal;
};

// Keeps every hit: leaving the closest fraction at 1 makes Bullet report every object and
// every compound child the sweep meets.
struct EverySweepHit : btCollisionWorld::ConvexResultCallback {
  EverySweepHit(QueryFilter f, std::vector<SweptHit>& out) : filter(f), hits(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.PassesObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit,
                           bool normalInWorldSpace) override {
    const ColliderEntry* entry = filter.Resolve(*hit.m_hitCollisionObject, hit.m_localShapeInfo);
    if (entry) {
      hits.push_back(SweptHit{
          hit.m_hitFraction, entry->id, entry, hit.m_hitPointLocal,
          WorldNormal(*hit.m_hitCollisionObject, hit.m_hitNormalLocal, normalInWorldSpace)});
    }
    return m_closestHitFraction;
  }
  QueryFilter filter;
  std::vector<SweptHit>& hits;
};

}  // namespace

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  // Registration.
  BodyEntry* FindBody(const Collider& collider) const;
  void Place(ColliderEntry& entry);
  void Unplace(ColliderEntry& entry);
  void Open(BodyEntry& body);
  void Close(BodyEntry& body);
  void Rebuild(BodyEntry& body, bool remakeShapes);
  void RemakeShape(ColliderEntry& entry, const WorldPose& pose);
  void ApplyMotionType(BodyEntry& body, const btVector3& inertia);
  void ApplyGravity(BodyEntry& body);
  void ApplyFilter(btCollisionObject& object, int group, int mask);
  void ApplyBodyFilter(BodyEntry& body);
  void ApplyColliderFilter(ColliderEntry& entry);

  // Stepping.
  void SyncIn();
  void SyncBodyIn(BodyEntry& body);
  void SyncStaticIn(ColliderEntry& entry);
  void SyncOut();
  void WriteBack(BodyEntry& body);
  void FollowBody(ColliderEntry& trigger);
  void MoveObject(ColliderEntry& entry, const WorldPose& pose);
  void FindTriggerPairs(TriggerPairs& pairs);
  bool MayMeet(const ColliderEntry& trigger, const ColliderEntry& other) const;

  // Narrow phase on demand.
  const btCollisionObject& ObjectAndPose(const ColliderEntry& entry, btTransform& pose) const;
  bool Touches(const btCollisionObject& objectA, const btCollisionShape& shapeA,
               const btTransform& poseA, const btCollisionObject& objectB,
               const btCollisionShape& shapeB, const btTransform& poseB);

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

PhysicsWorld::Impl::Impl() {
  world.setGravity(ToBt(gravity));
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  // Static objects and triggers are only moved by us, and we refresh their bounds then.
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
  // Every component leaves before the service goes; this only guards the Bullet world.
  for (auto& body : bodies) {
    if (body->inWorld) world.removeRigidBody(body->body.get());
  }
  for (auto& entry : colliders) {
    if (entry->object) world.removeCollisionObject(entry->object.get());
  }
}

BodyEntry* PhysicsWorld::Impl::FindBody(const Collider& collider) const {
  for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
    for (const auto& component : t->GetSceneObject().Components()) {
      auto* body = dynamic_cast<RigidBody*>(component.get());
      if (body && body->entry_) return body->entry_;
    }
  }
  return nullptr;
}

void PhysicsWorld::Impl::RemakeShape(ColliderEntry& entry, const WorldPose& pose) {
  const ColliderShape shape = entry.collider->ShapeFor(pose.scale);
  entry.shape = MakeShape(shape, entry.collider->IsTrigger());
  entry.center = shape.center;
  entry.volume = shape.Volume();
}

// Gives a collider a shape and its place: a child of its body's compound (the body must be
// open), or an object of its own in the Bullet world.
void PhysicsWorld::Impl::Place(ColliderEntry& entry) {
  Collider& collider = *entry.collider;
  entry.pose = WorldPose::Of(collider.GetTransform());
  RemakeShape(entry, entry.pose);
  entry.layer = collider.GetSceneObject().Layer();
  entry.body = FindBody(collider);
  if (entry.body && !collider.IsTrigger()) {
    entry.body->solids.push_back(&entry);
    return;
  }
  // A trigger on a body is an object of its own that follows the body after every step.
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(entry.shape.get());
  object->setUserPointer(&entry);
  object->setUserIndex2(kColliderObject);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (collider.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  const btTransform pose = ShapePose(entry.pose, entry.center);
  object->setWorldTransform(pose);
  object->setInterpolationWorldTransform(pose);
  // Asleep, so that Bullet does not refresh its bounds every step: it does not move by itself.
  object->setActivationState(ISLAND_SLEEPING);
  entry.object = std::move(object);
  // Triggers never pair in the Bullet world (mask 0): we test their overlaps after the step.
  const int mask = collider.IsTrigger() ? 0 : static_cast<int>(layers.Row(entry.layer));
  world.addCollisionObject(entry.object.get(), Group(entry.layer), mask);
  if (entry.body) entry.body->triggers.push_back(&entry);
}

void PhysicsWorld::Impl::Unplace(ColliderEntry& entry) {
  if (entry.object) {
    world.removeCollisionObject(entry.object.get());
    entry.object.reset();
  }
  if (entry.body) {
    std::erase(entry.body->solids, &entry);
    std::erase(entry.body->triggers, &entry);
  }
  entry.body = nullptr;
  entry.childIndex = -1;
}

// Takes a body out of the Bullet world and empties its compound, so that its colliders can
// change without Bullet holding on to a shape that is about to go.
void PhysicsWorld::Impl::Open(BodyEntry& body) {
  if (body.inWorld) {
    world.removeRigidBody(body.body.get());
    body.inWorld = false;
  }
  btCompoundShape& compound = *body.compound;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  for (ColliderEntry* solid : body.solids)
    solid->childIndex = -1;
}

// Fills the compound from the solid colliders, works out the centre of mass and inertia
// from their shapes (the compound's own inertia would be its bounding box's) and puts the
// body back where its transform is. Velocities are kept.
void PhysicsWorld::Impl::Close(BodyEntry& body) {
  RigidBody& rigidBody = *body.rigidBody;
  body.pose = WorldPose::Of(rigidBody.GetTransform());
  body.layer = rigidBody.GetSceneObject().Layer();
  const btTransform object = PoseOf(body.pose);
  const btTransform toObject = object.inverse();
  btCompoundShape& compound = *body.compound;
  masses.clear();
  float volume = 0;
  for (ColliderEntry* solid : body.solids) {
    // Where the collider sits on the body is read from the transforms as they are now.
    const WorldPose pose = &solid->collider->GetSceneObject() == &rigidBody.GetSceneObject()
                               ? body.pose
                               : WorldPose::Of(solid->collider->GetTransform());
    solid->childIndex = compound.getNumChildShapes();
    compound.addChildShape(toObject * ShapePose(pose, solid->center), solid->shape.get());
    masses.push_back(solid->volume);
    volume += solid->volume;
  }
  const float mass = rigidBody.Mass();
  btVector3 inertia(1, 1, 1);
  inertia *= kBareInertiaPerKg * mass;
  body.principal.setIdentity();
  btCollisionShape* shape = &compound;
  if (body.solids.size() == 1) {
    // The shape's own frame is its centre-of-mass frame.
    body.principal = compound.getChildTransform(0);
    shape = body.solids.front()->shape.get();
    shape->calculateLocalInertia(mass, inertia);
  } else if (!body.solids.empty()) {
    for (btScalar& share : masses) {
      share = volume > 0 ? mass * share / volume : mass / static_cast<float>(masses.size());
    }
    compound.calculatePrincipalAxisTransform(masses.data(), body.principal, inertia);
    const btTransform toPrincipal = body.principal.inverse();
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      compound.updateChildTransform(i, toPrincipal * compound.getChildTransform(i), false);
    }
    compound.recalculateLocalAabb();
  }
  btRigidBody& bullet = *body.body;
  bullet.setCollisionShape(shape);
  ApplyMotionType(body, inertia);
  ApplyGravity(body);
  const btTransform pose = object * body.principal;
  bullet.setWorldTransform(pose);
  bullet.setInterpolationWorldTransform(pose);  // no made-up velocity from the jump
  const bool detect = rigidBody.DetectCollisions();
  world.addRigidBody(&bullet, detect ? Group(body.layer) : 0,
                     detect ? static_cast<int>(layers.Row(body.layer)) : 0);
  body.inWorld = true;
}

void PhysicsWorld::Impl::Rebuild(BodyEntry& body, bool remakeShapes) {
  Open(body);
  if (remakeShapes) {
    for (ColliderEntry* solid : body.solids) {
      solid->pose = WorldPose::Of(solid->collider->GetTransform());
      RemakeShape(*solid, solid->pose);
    }
  }
  Close(body);
}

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

// After a filter change the broadphase proxy is made anew, or old pairs live on.
void PhysicsWorld::Impl::ApplyFilter(btCollisionObject& object, int group, int mask) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy || (proxy->m_collisionFilterGroup == group && proxy->m_collisionFilterMask == mask))
    return;
  proxy->m_collisionFilterGroup = group;
  proxy->m_collisionFilterMask = mask;
  world.refreshBroadphaseProxy(&object);
}

void PhysicsWorld::Impl::ApplyBodyFilter(BodyEntry& body) {
  const bool detect = body.rigidBody->DetectCollisions();
  ApplyFilter(*body.body, detect ? Group(body.layer) : 0,
              detect ? static_cast<int>(layers.Row(body.layer)) : 0);
}

void PhysicsWorld::Impl::ApplyColliderFilter(ColliderEntry& entry) {
  const int mask = entry.collider->IsTrigger() ? 0 : static_cast<int>(layers.Row(entry.layer));
  ApplyFilter(*entry.object, Group(entry.layer), mask);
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
  if (now.scale != entry.pose.scale) {
    Unplace(entry);
    Place(entry);
  } else {
    MoveObject(entry, now);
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
  if (now.scale != trigger.pose.scale) {
    Unplace(trigger);
    Place(trigger);
  } else {
    MoveObject(trigger, now);
  }
}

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

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
  world_.AddService(FramePhase::FixedStep, *this);
}

PhysicsWorld::~PhysicsWorld() {
  world_.RemoveService(FramePhase::FixedStep, *this);
}

void PhysicsWorld::Run(World& world) {
  const float step = world.GetTime().FixedDeltaSeconds();
  impl_->SyncIn();
  impl_->world.stepSimulation(step, 0, step);  // exactly one step of that length
  impl_->SyncOut();
  impl_->FindTriggerPairs(triggerPairs_);
  triggerPairs_.Deliver();
}

Vector3 PhysicsWorld::Gravity() const {
  return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  impl_->gravity = gravity;
  impl_->world.setGravity(ToBt(gravity));
  for (auto& body : impl_->bodies)
    impl_->ApplyGravity(*body);
}

bool PhysicsWorld::QueriesHitTriggers() const {
  return impl_->queriesHitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
  impl_->queriesHitTriggers = hit;
}
const LayerCollisionMatrix& PhysicsWorld::Layers() const {
  return impl_->layers;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  impl_->layers.Set(layer1, layer2, !ignore);
  for (auto& body : impl_->bodies)
    impl_->ApplyBodyFilter(*body);
  for (auto& entry : impl_->colliders) {
    if (entry->object) impl_->ApplyColliderFilter(*entry);
  }
}

namespace {

QueryFilter MakeFilter(int32_t layerMask, QueryTriggerInteraction triggers, bool global) {
  const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                       ? global
                       : triggers == QueryTriggerInteraction::Collide;
  return QueryFilter{static_cast<uint32_t>(layerMask), hit};
}

// How far a query goes: nothing for a zero, negative or not-a-number distance or direction.
float QueryRange(const Vector3& direction, float maxDistance) {
  if (!(maxDistance > 0) || !(glm::dot(direction, direction) > 0)) return 0;
  return std::min(maxDistance, PhysicsWorld::kQueryRange);
}

RaycastHit MakeHit(const ColliderEntry& entry, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.collider = Ref<Collider>(entry.collider);
  hit.point = FromBt(point);
  hit.normal = glm::length(FromBt(normal)) > 0 ? glm::normalize(FromBt(normal)) : FromBt(normal);
  hit.distance = distance;
  return hit;
}

// A sweep's shape, made on the stack (no allocation).
struct SweepShape {
  explicit SweepShape(const ColliderShape& wanted)
      : sphere(std::max(wanted.radius, kSmallestSize)), box(BoxHalfExtents(wanted.halfExtents)) {
    SetBoxMargin(box, BoxHalfExtents(wanted.halfExtents), kExactBoxMargin);
    if (wanted.kind == ColliderShape::Kind::Capsule) {
      throw std::logic_error("PhysicsWorld::Sweep(): sweeps take a sphere or a box");
    }
    shape =
        wanted.kind == ColliderShape::Kind::Sphere ? static_cast<btConvexShape*>(&sphere) : &box;
  }
  btSphereShape sphere;
  btBoxShape box;
  const btConvexShape* shape;
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
  const float range = QueryRange(direction, maxDistance);
  if (range == 0) return false;
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + glm::normalize(direction) * range);
  ClosestRay result(MakeFilter(layerMask, triggers, impl_->queriesHitTriggers));
  impl_->world.rayTest(from, to, result);
  if (!result.collider) return false;
  if (hit)
    *hit = MakeHit(*result.collider, from.lerp(to, result.m_closestHitFraction), result.normal,
                   result.m_closestHitFraction * range);
  return true;
}

bool PhysicsWorld::Sweep(const ColliderShape& shape, const Vector3& origin,
                         const Quaternion& orientation, const Vector3& direction, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
  const float range = QueryRange(direction, maxDistance);
  if (range == 0) return false;
  const SweepShape cast(shape);
  const btTransform from(ToBt(orientation), ToBt(origin));
  const btTransform to(ToBt(orientation), ToBt(origin + glm::normalize(direction) * range));
  ClosestSweep result(MakeFilter(layerMask, triggers, impl_->queriesHitTriggers));
  impl_->world.convexSweepTest(cast.shape, from, to, result);
  if (!result.collider) return false;
  if (hit)
    *hit =
        MakeHit(*result.collider, result.point, result.normal, result.m_closestHitFraction * range);
  return true;
}

const std::vector<RaycastHit>& PhysicsWorld::SweepAll(const ColliderShape& shape,
                                                      const Vector3& origin,
                                                      const Quaternion& orientation,
                                                      const Vector3& direction, float maxDistance,
                                                      int32_t layerMask,
                                                      QueryTriggerInteraction triggers) {
  Impl& s = *impl_;
  s.hits.clear();
  s.sweptHits.clear();
  const float range = QueryRange(direction, maxDistance);
  if (range == 0) return s.hits;
  const SweepShape cast(shape);
  const btTransform from(ToBt(orientation), ToBt(origin));
  const btTransform to(ToBt(orientation), ToBt(origin + glm::normalize(direction) * range));
  EverySweepHit result(MakeFilter(layerMask, triggers, s.queriesHitTriggers), s.sweptHits);
  s.world.convexSweepTest(cast.shape, from, to, result);
  std::sort(s.sweptHits.begin(), s.sweptHits.end(), [](const SweptHit& x, const SweptHit& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.id < y.id;
  });
  for (const SweptHit& swept : s.sweptHits) {
    s.hits.push_back(MakeHit(*swept.collider, swept.point, swept.normal, swept.fraction * range));
  }
  return s.hits;
}

const std::vector<Collider*>& PhysicsWorld::OverlapBox(
    const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
    int32_t layerMask, QueryTriggerInteraction triggers, size_t limit) {
  Impl& s = *impl_;
  s.overlaps.clear();
  if (limit == 0) return s.overlaps;
  // A probe object that never joins the Bullet world, made on the stack.
  const btVector3 h = BoxHalfExtents(halfExtents);
  btBoxShape box(h);
  SetBoxMargin(box, h, kExactBoxMargin);
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  const btTransform pose(ToBt(orientation), ToBt(center));
  probe.setWorldTransform(pose);
  btVector3 boxMin, boxMax;
  box.getAabb(pose, boxMin, boxMax);
  const QueryFilter filter = MakeFilter(layerMask, triggers, s.queriesHitTriggers);
  for (auto& entry : s.colliders) {
    if (!filter.Passes(*entry)) continue;
    btTransform otherPose;
    const btCollisionObject& other = s.ObjectAndPose(*entry, otherPose);
    btVector3 otherMin, otherMax;
    entry->shape->getAabb(otherPose, otherMin, otherMax);
    if (!TestAabbAgainstAabb2(boxMin, boxMax, otherMin, otherMax)) continue;
    if (!s.Touches(probe, box, pose, other, *entry->shape, otherPose)) continue;
    s.overlaps.push_back(entry->collider);
    if (s.overlaps.size() == limit) break;
  }
  return s.overlaps;
}

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.entry_) return;
  Impl& s = *impl_;
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->id = s.nextId++;
  collider.entry_ = entry.get();
  s.colliders.push_back(std::move(entry));
  BodyEntry* body = collider.IsTrigger() ? nullptr : s.FindBody(collider);
  if (body) s.Open(*body);
  s.Place(*collider.entry_);
  if (body) s.Close(*body);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderEntry* entry = collider.entry_;
  if (!entry) return;
  Impl& s = *impl_;
  BodyEntry* body = entry->object ? nullptr : entry->body;  // a solid collider of that body
  if (body) s.Open(*body);
  s.Unplace(*entry);
  collider.entry_ = nullptr;
  std::erase_if(s.colliders,
                [entry](const std::unique_ptr<ColliderEntry>& e) { return e.get() == entry; });
  if (body) s.Close(*body);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
  ColliderEntry* entry = collider.entry_;
  if (!entry) return;
  Impl& s = *impl_;
  // Its body, if it has one, is opened whether it was or becomes a solid part of it.
  BodyEntry* body = entry->body;
  if (body) s.Open(*body);
  s.Unplace(*entry);
  s.Place(*entry);
  if (body) s.Close(*body);
}

void PhysicsWorld::AddBody(RigidBody& rigidBody) {
  if (rigidBody.entry_) return;
  Impl& s = *impl_;
  auto entry = std::make_unique<BodyEntry>();
  BodyEntry& body = *entry;
  body.owner = this;
  body.rigidBody = &rigidBody;
  body.compound = std::make_unique<btCompoundShape>(false);  // no AABB tree: its queries allocate
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.compound.get());
  body.body = std::make_unique<btRigidBody>(info);
  body.body->setUserPointer(&body);
  body.body->setUserIndex2(kBodyObject);
  rigidBody.entry_ = &body;
  s.bodies.push_back(std::move(entry));

  // Colliders below it now belong to it rather than to a body above or to nobody.
  std::vector<ColliderEntry*> claimed;
  std::vector<BodyEntry*> previous;
  for (auto& collider : s.colliders) {
    if (collider->body == &body ||
        !collider->collider->GetTransform().IsChildOf(rigidBody.GetTransform()))
      continue;
    if (s.FindBody(*collider->collider) != &body) continue;
    claimed.push_back(collider.get());
    if (collider->body &&
        std::find(previous.begin(), previous.end(), collider->body) == previous.end()) {
      previous.push_back(collider->body);
    }
  }
  for (BodyEntry* old : previous)
    s.Open(*old);
  for (ColliderEntry* collider : claimed) {
    s.Unplace(*collider);
    s.Place(*collider);
  }
  for (BodyEntry* old : previous)
    s.Close(*old);
  s.Close(body);
  if (!rigidBody.IsKinematic()) {
    body.body->setLinearVelocity(ToBt(rigidBody.velocity_));
    body.body->setAngularVelocity(ToBt(rigidBody.angularVelocity_));
  }
  rigidBody.velocity_ = Vector3(0, 0, 0);
  rigidBody.angularVelocity_ = Vector3(0, 0, 0);
}

void PhysicsWorld::RemoveBody(RigidBody& rigidBody) {
  BodyEntry* entry = rigidBody.entry_;
  if (!entry) return;
  Impl& s = *impl_;
  s.Open(*entry);
  std::vector<ColliderEntry*> members = entry->solids;
  members.insert(members.end(), entry->triggers.begin(), entry->triggers.end());
  for (ColliderEntry* member : members)
    s.Unplace(*member);
  rigidBody.entry_ = nullptr;
  std::erase_if(s.bodies,
                [entry](const std::unique_ptr<BodyEntry>& b) { return b.get() == entry; });

  // Its colliders go to the next body above, or become static.
  std::vector<BodyEntry*> next;
  for (ColliderEntry* member : members) {
    BodyEntry* body = s.FindBody(*member->collider);
    if (body && std::find(next.begin(), next.end(), body) == next.end()) next.push_back(body);
  }
  for (BodyEntry* body : next)
    s.Open(*body);
  for (ColliderEntry* member : members)
    s.Place(*member);
  for (BodyEntry* body : next)
    s.Close(*body);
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
