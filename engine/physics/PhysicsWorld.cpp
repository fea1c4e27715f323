#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WorldPose.h"

// The service, and which colliders and bodies take part and how they are put together.
// Bodies' motion, the queries and trigger detection have files of their own beside this one.
// Bullet is used only in this folder's .cpp files and internal headers: our public headers
// name none of its types, so nothing else needs its headers, and the rules for driving it
// (see the notes at each step) stay here.

namespace Engine {

PhysicsWorld::Impl::Impl() {
  world.setGravity(ToBt(gravity));
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  world.setInternalTickCallback(&Impl::BeforeTick, this, true);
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

namespace {

// Gives a box or a sphere the size `wanted` asks of it, as a new one of that size would
// have; false when `wanted` is of another kind, or the shape is one made only anew.
bool Resize(btCollisionShape& made, const ColliderShape& wanted, bool trigger) {
  if (made.getShapeType() == BOX_SHAPE_PROXYTYPE && wanted.kind == ColliderShape::Kind::Box) {
    auto& box = static_cast<btBoxShape&>(made);
    // The box keeps its margin inside: the dimensions without it, then the margin for the
    // new size.
    const btVector3 half = BoxHalfExtents(wanted.halfExtents);
    const btScalar margin = box.getMargin();
    box.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
    SetBoxMargin(box, half, trigger ? kExactBoxMargin : kSolidBoxMargin);
    return true;
  }
  if (made.getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
      wanted.kind == ColliderShape::Kind::Sphere) {
    static_cast<btSphereShape&>(made).setUnscaledRadius(std::max(wanted.radius, kSmallestSize));
    return true;
  }
  return false;
}

}  // namespace

bool PhysicsWorld::Impl::ResizeInPlace(ColliderEntry& entry) {
  btCollisionObject* object = entry.object.get();
  const Collider& collider = *entry.collider;
  const bool wasTrigger =
      object && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (!object || wasTrigger != collider.IsTrigger() || FindBody(collider) != entry.body) return false;
  const WorldPose pose = WorldPose::Of(collider.GetTransform());
  const ColliderShape shape = collider.ShapeFor(pose.scale);
  if (!Resize(*entry.shape, shape, collider.IsTrigger())) return false;
  entry.center = shape.center;
  entry.volume = shape.Volume();
  // Pairs Bullet made with the old size are dropped, as they would be with a new object.
  world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
      object->getBroadphaseHandle(), &dispatcher);
  MoveObject(entry, pose);
  return true;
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
  // Both found before either is told: handlers may change the Bullet world.
  impl_->FindContacts(contactPairs_);
  impl_->FindTriggerPairs(triggerPairs_);
  triggerPairs_.Deliver();
  contactPairs_.Deliver();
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
  if (s.ResizeInPlace(*entry)) return;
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

}  // namespace Engine
