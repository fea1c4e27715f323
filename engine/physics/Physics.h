#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class PhysicsWorld;

// The current world's physics settings and queries, as game code asks for them. Every query
// takes a layer mask (one bit per layer) and whether triggers count; directions need not
// be unit length. Queries see the poses of the last fixed step (see PhysicsWorld).
class Physics {
 public:
  // Every layer but layer 2, the one ray and sweep queries leave out by default.
  static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);
  static constexpr int32_t kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static PhysicsWorld& World();

  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);
  // Whether queries with QueryTriggerInteraction::UseGlobal see triggers; true at first.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Two layers that ignore each other neither collide nor set off triggers.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Rays from inside a collider do not hit it.
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Sweeps: a sweep that starts inside a collider and moves into it hits it at distance 0.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hitInfo, float maxDistance = kInfinity,
                         int32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hitInfo, const Quaternion& orientation = IdentityRotation(),
                      float maxDistance = kInfinity, int32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first.
  static std::vector<RaycastHit> BoxCastAll(
      const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
      const Quaternion& orientation = IdentityRotation(), float maxDistance = kInfinity,
      int32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest hits, as many as `results` holds; returns how many were written.
  static int BoxCastNonAlloc(const Vector3& center, const Vector3& halfExtents,
                             const Vector3& direction, std::span<RaycastHit> results,
                             const Quaternion& orientation = IdentityRotation(),
                             float maxDistance = kInfinity,
                             int32_t layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Overlaps: colliders that touch or overlap the box, in the order they joined physics.
  static bool CheckBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation = IdentityRotation(),
                       int32_t layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(
      const Vector3& center, const Vector3& halfExtents,
      const Quaternion& orientation = IdentityRotation(), int32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapBoxNonAlloc(
      const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
      const Quaternion& orientation = IdentityRotation(), int32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace Engine
