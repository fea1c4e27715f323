/*
 * Runs the ray, sweep and box overlap queries against the Bullet world and turns hits back into
 * colliders. The ray and sweeps filter twice: needsCollision drops whole objects early, then
 * addSingleResult resolves a hit to one ColliderEntry, since a body may hold several colliders on
 * different layers. The box overlap walks the world's collider list itself and uses the same
 * narrow phase as the triggers. SweepAll and OverlapBox return references to vectors kept in Impl,
 * so a later call of the same query overwrites what an earlier one returned.
 */
#include <LinearMath/btAabbUtil2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBullet.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

// The queries: which colliders they see, Bullet's callbacks that collect their hits, and
// the raycast, sweeps and box overlap built on them.

namespace Engine {

namespace {

// Which colliders a query sees: those on a layer of the mask, triggers only if asked.
struct QueryFilter {
  // One bit per layer, compared with LayerBit of the collider's layer.
  uint32_t mask;
  bool triggers;

  bool Passes(const ColliderEntry& entry) const {
    // The layer is read from the scene object at query time, so a layer change counts here even
    // before the next step syncs it to Bullet.
    return (mask & LayerBit(entry.collider->GetSceneObject().Layer())) != 0 &&
           (triggers || !entry.collider->IsTrigger());
  }
  // Whether any collider of a Bullet object may pass (the broadphase asks per object).
  bool PassesObject(const btCollisionObject& object) const {
    if (object.getUserIndex2() == kColliderObject) {
      return Passes(*static_cast<const ColliderEntry*>(object.getUserPointer()));
    }
    // Any object not marked kColliderObject is taken for a body, so whatever joins the Bullet
    // world must carry a matching user index 2 and user pointer.
    const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
    // A body without solid colliders never passes, as any_of is false for an empty list.
    return std::any_of(body.solids.begin(), body.solids.end(),
                       [this](const ColliderEntry* entry) { return Passes(*entry); });
  }
  // The collider a hit names, when it passes; Bullet names a compound child by its index.
  const ColliderEntry* Resolve(const btCollisionObject& object,
                               const btCollisionWorld::LocalShapeInfo* part) const {
    // No second test is needed: such an object holds one collider, which PassesObject has already
    // judged.
    if (object.getUserIndex2() == kColliderObject) {
      return static_cast<const ColliderEntry*>(object.getUserPointer());
    }
    const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
    // Without a compound the body's one shape is solids[0]. With one, child 2 means solids[2], so
    // solids must keep the order of the compound's children. A compound hit without part
    // information gives -1 and is dropped below.
    const int index = !body.UsesCompound() ? 0 : part ? part->m_triangleIndex : -1;
    if (index < 0 || index >= static_cast<int>(body.solids.size())) return nullptr;
    const ColliderEntry* entry = body.solids[static_cast<size_t>(index)];
    return Passes(*entry) ? entry : nullptr;
  }
};

btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
  // A direction is only rotated into world space; the object's position must not be added.
  return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

struct ClosestRay : btCollisionWorld::RayResultCallback {
  explicit ClosestRay(QueryFilter f) : filter(f) {}
  // Overrides Bullet's group and mask test without calling it, so the collision filters used by
  // the simulation have no say in queries.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.PassesObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit,
                           bool normalInWorldSpace) override {
    const ColliderEntry* entry = filter.Resolve(*hit.m_collisionObject, hit.m_localShapeInfo);
    // Handing back the old fraction rejects this hit without shortening the ray, so a filtered-out
    // child does not hide a collider behind it.
    if (!entry) return m_closestHitFraction;
    // Shrinking the fraction lets Bullet skip whatever lies farther away, which is why the last
    // accepted hit is the nearest.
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

// Keeps every hit: leaving the closest fraction at 1 makes Bullet report every object and
// every compound child the sweep meets.
struct EverySweepHit : btCollisionWorld::ConvexResultCallback {
  // Hits are appended to the caller's vector, which must be cleared beforehand and outlive this
  // callback.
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

QueryFilter MakeFilter(int32_t layerMask, QueryTriggerInteraction triggers, bool global) {
  // UseGlobal defers to the world's setting; otherwise only Collide includes triggers.
  const bool hit = triggers == QueryTriggerInteraction::UseGlobal
                       ? global
                       : triggers == QueryTriggerInteraction::Collide;
  // The cast keeps the bits: a mask of -1 becomes 32 set bits and lets every layer through.
  return QueryFilter{static_cast<uint32_t>(layerMask), hit};
}

// How far a query goes: nothing for a zero, negative or not-a-number distance or direction.
float QueryRange(const Vector3& direction, float maxDistance) {
  // The comparisons are negated because any comparison with not-a-number is false. A direction so
  // short that its square underflows to zero also counts as none.
  if (!(maxDistance > 0) || !(glm::dot(direction, direction) > 0)) return 0;
  // Capping an infinite distance keeps the end point finite.
  return std::min(maxDistance, PhysicsWorld::kQueryRange);
}

RaycastHit MakeHit(const ColliderEntry& entry, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.collider = Ref<Collider>(entry.collider);
  hit.point = FromBt(point);
  // A zero normal is passed on as it is, since normalizing it would divide by zero.
  hit.normal = glm::length(FromBt(normal)) > 0 ? glm::normalize(FromBt(normal)) : FromBt(normal);
  hit.distance = distance;
  return hit;
}

// A sweep's shape, made on the stack (no allocation).
struct SweepShape {
  // Both shapes are always built and one is picked. The pointer refers to a member of this same
  // object, so a copy would point into the original.
  explicit SweepShape(const ColliderShape& wanted)
      : sphere(std::max(wanted.radius, kSmallestSize)), box(BoxHalfExtents(wanted.halfExtents)) {
    // For a thinnest half extent of 0.5 the margin is 0.001; for one of 0.001 it drops to 0.0005.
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

// On a miss the hit is left untouched, and it may be null when only the answer matters.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
  const float range = QueryRange(direction, maxDistance);
  if (range == 0) return false;
  const btVector3 from = ToBt(origin);
  // The direction's length has no effect. With a range of 20, a hit fraction of 0.25 means a
  // distance of 5.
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
  // Both ends share one orientation, so the shape slides without turning.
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
  // Cleared before the range check, so a query of no range returns an empty list and not the
  // previous result.
  s.hits.clear();
  s.sweptHits.clear();
  const float range = QueryRange(direction, maxDistance);
  if (range == 0) return s.hits;
  const SweepShape cast(shape);
  const btTransform from(ToBt(orientation), ToBt(origin));
  const btTransform to(ToBt(orientation), ToBt(origin + glm::normalize(direction) * range));
  EverySweepHit result(MakeFilter(layerMask, triggers, s.queriesHitTriggers), s.sweptHits);
  s.world.convexSweepTest(cast.shape, from, to, result);
  // Nearest first; equal fractions are ordered by id, so the result does not depend on the order
  // in which Bullet reports them.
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
  // Needed up front: the limit is compared only after a collider is added, when the size is at
  // least 1.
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
    // For a collider inside a compound this gives the body's object but the child's own pose, so
    // each collider is tested separately.
    const btCollisionObject& other = s.ObjectAndPose(*entry, otherPose);
    btVector3 otherMin, otherMax;
    entry->shape->getAabb(otherPose, otherMin, otherMax);
    // The cheap bounds test spares most distant colliders the narrow phase.
    if (!TestAabbAgainstAabb2(boxMin, boxMax, otherMin, otherMax)) continue;
    if (!s.Touches(probe, box, pose, other, *entry->shape, otherPose)) continue;
    s.overlaps.push_back(entry->collider);
    // Colliders come in the order of the world's list, not by distance, so a limit keeps the first
    // ones found.
    if (s.overlaps.size() == limit) break;
  }
  return s.overlaps;
}

}  // namespace Engine
