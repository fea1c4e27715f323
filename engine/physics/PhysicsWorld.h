#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/WorldService.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerPairs.h"

namespace Engine {

class Collider;
class RigidBody;
struct BodyEntry;
struct ColliderEntry;

// A world's rigid-body simulation (World::Service<PhysicsWorld>()). Colliders and bodies
// join it when they are enabled on an active object and leave when that ends, in the order
// that happens in (hierarchy order when a scene starts), which keeps runs bit-identical.
// Every fixed step it reads the poses of kinematic bodies and of objects code has moved,
// simulates, writes the dynamic bodies' poses back and reports trigger entries and exits and
// the solid contacts that began.
// Queries see the poses of the last fixed step, and objects added since at their pose then.
class PhysicsWorld final : public WorldService, public FrameService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // One fixed step; the world calls it after the PhysicsStep notifications.
  void Run(World& world) override;

  // Metres per second², (0, -9.81, 0) at first.
  Vector3 Gravity() const;
  void SetGravity(const Vector3& gravity);
  // What QueryTriggerInteraction::UseGlobal means; true at first.
  bool QueriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);
  const LayerCollisionMatrix& Layers() const;
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);

  // The queries. Directions need not be unit length; a zero one finds nothing. Distances
  // beyond kQueryRange are cut to it. Only colliders on a layer in `layerMask` count.
  static constexpr float kQueryRange = 1.0e5f;
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
               int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit);
  // `shape` is a sphere or a box (its centre offset is not used) at `orientation`.
  bool Sweep(const ColliderShape& shape, const Vector3& origin, const Quaternion& orientation,
             const Vector3& direction, float maxDistance, int32_t layerMask,
             QueryTriggerInteraction triggers, RaycastHit* hit);
  // Every collider the sweep hits, nearest first. The list is the world's own: it holds
  // until the next query.
  const std::vector<RaycastHit>& SweepAll(const ColliderShape& shape, const Vector3& origin,
                                          const Quaternion& orientation, const Vector3& direction,
                                          float maxDistance, int32_t layerMask,
                                          QueryTriggerInteraction triggers);
  // The colliders a box touches or overlaps, in the order they joined physics, at most
  // `limit` of them. The list is the world's own: it holds until the next query.
  const std::vector<Collider*>& OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int32_t layerMask,
                                           QueryTriggerInteraction triggers, size_t limit);

  // For colliders and bodies, as they are enabled and disabled or change shape.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RefreshCollider(Collider& collider);
  void AddBody(RigidBody& body);
  void RemoveBody(RigidBody& body);

 private:
  friend class Collider;
  friend class RigidBody;
  struct Impl;

  // What RigidBody and Collider reach through their entries.
  static RigidBody* BodyOf(const ColliderEntry& entry);
  static void RebuildBody(BodyEntry& entry);
  static void SwitchKinematic(BodyEntry& entry);
  static void ApplyGravity(BodyEntry& entry);
  static Vector3 LinearVelocity(const BodyEntry& entry);
  static void SetLinearVelocity(BodyEntry& entry, const Vector3& velocity);
  static Vector3 AngularVelocity(const BodyEntry& entry);
  static void SetAngularVelocity(BodyEntry& entry, const Vector3& velocity);
  static Vector3 WorldCenterOfMass(const BodyEntry& entry);
  static void AddForce(BodyEntry& entry, const Vector3& force, ForceMode mode);
  static bool IsSleeping(const BodyEntry& entry);
  static void WakeUp(BodyEntry& entry);

  World& world_;
  std::unique_ptr<Impl> impl_;
  TriggerPairs triggerPairs_;
  ContactPairs contactPairs_;
};

}  // namespace Engine
