/*
 * Forwards static calls to the PhysicsWorld of the current world and keeps no state of its own.
 * Casts with a volume first wrap their dimensions in a ColliderShape, so spheres and boxes share
 * the same sweep. The variants that write to a span run a search that returns a vector and then
 * copy what fits.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// The shape's own centre offset stays at zero, here and in Box, so the origin given to a sweep is
// the middle of the swept shape.
ColliderShape Sphere(float radius) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.radius = radius;
  return shape;
}

ColliderShape Box(const Vector3& halfExtents) {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.halfExtents = halfExtents;
  return shape;
}

// Keeps the front of the list: five found with room for three writes the first three and returns
// 3. A result equal to the span's size therefore does not tell whether more were found. An empty
// span gives 0.
template <class T>
int CopyInto(const std::vector<T>& found, std::span<T> results) {
  const size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

}  // namespace

// The qualified Engine::World is needed because plain World names this member function here. The
// service is looked up on every call, so a change of the current world takes effect at once.
PhysicsWorld& Physics::World() {
  return Engine::World::Current().Service<PhysicsWorld>();
}

Vector3 Physics::Gravity() {
  return World().Gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
  World().SetGravity(gravity);
}
bool Physics::QueriesHitTriggers() {
  return World().QueriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
  World().SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  World().IgnoreLayerCollision(layer1, layer2, ignore);
}

// The matrix stores which pairs collide, the opposite of what is asked here, hence the negation. A
// layer outside 0..31 throws from Collides.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !World().Layers().Collides(layer1, layer2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
  // The null pointer stands for a caller that wants the yes or no but no hit details.
  return World().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, maxDistance, layerMask, triggers, &hitInfo);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                         QueryTriggerInteraction triggers) {
  // A ball looks the same however it is turned, so the identity rotation will do.
  return World().Sweep(Sphere(radius), origin, IdentityRotation(), direction, maxDistance,
                       layerMask, triggers, &hitInfo);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
  return World().Sweep(Box(halfExtents), center, orientation, direction, maxDistance, layerMask,
                       triggers, &hitInfo);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return World().SweepAll(Box(halfExtents), center, orientation, direction, maxDistance, layerMask,
                          triggers);
}

int Physics::BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation, float maxDistance, int32_t layerMask,
                             QueryTriggerInteraction triggers) {
  // SweepAll takes no limit, so all hits are gathered in a temporary vector first. They come
  // nearest first, so cutting the list in CopyInto drops the farthest ones.
  return CopyInto(World().SweepAll(Box(halfExtents), center, orientation, direction, maxDistance,
                                   layerMask, triggers),
                  results);
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
  // One collider settles the question, so the search is given a limit of 1.
  return !World().OverlapBox(center, halfExtents, orientation, layerMask, triggers, 1).empty();
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  // SIZE_MAX as the limit means that the number of results is not restricted.
  return World().OverlapBox(center, halfExtents, orientation, layerMask, triggers, SIZE_MAX);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation,
                                int32_t layerMask, QueryTriggerInteraction triggers) {
  // Unlike the box cast above, the search itself is limited to the span's size. Overlaps come in
  // the order the colliders joined physics, so a short span holds the earliest to join, not the
  // nearest.
  return CopyInto(
      World().OverlapBox(center, halfExtents, orientation, layerMask, triggers, results.size()),
      results);
}

}  // namespace Engine
