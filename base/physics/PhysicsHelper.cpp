/*
 * Unpacks a Box into the centre, half extents and rotation that the engine's box queries take.
 * Each query comes as a pair: the collider overload asks GetWorldBox for the box and hands it to
 * the Box overload, which makes the one engine call. Nothing is stored, so a query describes the
 * collider as it was at the time of the call.
 */
#include "base/physics/PhysicsHelper.h"

#include "base/extensions/BoxColliderExtensions.h"

namespace Tavik::Base {

using Engine::Physics;

bool PhysicsHelper::BoxCast(const Box& box, const Engine::Vector3& direction, Hit& hitInfo,
                            float maxDistance, int32_t layerMask,
                            Triggers queryTriggerInteraction) {
  // The engine takes the rotation after the hit, not beside the other box values. maxDistance and
  // layerMask convert to each other implicitly, so swapping them would still compile.
  return Physics::BoxCast(box.center, box.halfExtents, direction, hitInfo, box.rotation,
                          maxDistance, layerMask, queryTriggerInteraction);
}

bool PhysicsHelper::BoxCast(const Engine::BoxCollider& collider, const Engine::Vector3& direction,
                            Hit& hitInfo, float maxDistance, int32_t layerMask,
                            Triggers queryTriggerInteraction) {
  // The Box result selects the overload above, so this does not call itself. The collider is taken
  // by reference, so callers holding a pointer must rule out null first.
  return BoxCast(BoxColliderExtensions::GetWorldBox(collider), direction, hitInfo, maxDistance,
                 layerMask, queryTriggerInteraction);
}

std::vector<PhysicsHelper::Hit> PhysicsHelper::BoxCastAll(const Box& box,
                                                          const Engine::Vector3& direction,
                                                          float maxDistance, int32_t layerMask,
                                                          Triggers queryTriggerInteraction) {
  // With no hit argument, the rotation follows the direction directly, unlike in the single cast.
  return Physics::BoxCastAll(box.center, box.halfExtents, direction, box.rotation, maxDistance,
                             layerMask, queryTriggerInteraction);
}

std::vector<PhysicsHelper::Hit> PhysicsHelper::BoxCastAll(const Engine::BoxCollider& collider,
                                                          const Engine::Vector3& direction,
                                                          float maxDistance, int32_t layerMask,
                                                          Triggers queryTriggerInteraction) {
  // Keep the default arguments out of this call: each setting is passed on explicitly, otherwise
  // the caller's choice would be lost without an error.
  return BoxCastAll(BoxColliderExtensions::GetWorldBox(collider), direction, maxDistance, layerMask,
                    queryTriggerInteraction);
}

int PhysicsHelper::BoxCastNonAlloc(const Box& box, const Engine::Vector3& direction,
                                   std::span<Hit> results, float maxDistance, int32_t layerMask,
                                   Triggers queryTriggerInteraction) {
  // The span refers to the caller's storage, which is neither resized nor cleared here. The
  // engine's return value is passed back unchanged, so use it rather than the span's size to tell
  // how much was written.
  return Physics::BoxCastNonAlloc(box.center, box.halfExtents, direction, results, box.rotation,
                                  maxDistance, layerMask, queryTriggerInteraction);
}

int PhysicsHelper::BoxCastNonAlloc(const Engine::BoxCollider& collider,
                                   const Engine::Vector3& direction, std::span<Hit> results,
                                   float maxDistance, int32_t layerMask,
                                   Triggers queryTriggerInteraction) {
  return BoxCastNonAlloc(BoxColliderExtensions::GetWorldBox(collider), direction, results,
                         maxDistance, layerMask, queryTriggerInteraction);
}

bool PhysicsHelper::CheckBox(const Box& box, int32_t layermask, Triggers queryTriggerInteraction) {
  // A test in place: there is no direction or distance, and the answer is only yes or no.
  return Physics::CheckBox(box.center, box.halfExtents, box.rotation, layermask,
                           queryTriggerInteraction);
}

bool PhysicsHelper::CheckBox(const Engine::BoxCollider& collider, int32_t layermask,
                             Triggers queryTriggerInteraction) {
  return CheckBox(BoxColliderExtensions::GetWorldBox(collider), layermask, queryTriggerInteraction);
}

std::vector<Engine::Collider*> PhysicsHelper::OverlapBox(const Box& box, int32_t layerMask,
                                                         Triggers queryTriggerInteraction) {
  // The vector belongs to the caller, but its elements are plain pointers that do not keep the
  // colliders alive.
  return Physics::OverlapBox(box.center, box.halfExtents, box.rotation, layerMask,
                             queryTriggerInteraction);
}

std::vector<Engine::Collider*> PhysicsHelper::OverlapBox(const Engine::BoxCollider& collider,
                                                         int32_t layerMask,
                                                         Triggers queryTriggerInteraction) {
  return OverlapBox(BoxColliderExtensions::GetWorldBox(collider), layerMask,
                    queryTriggerInteraction);
}

int PhysicsHelper::OverlapBoxNonAlloc(const Box& box, std::span<Engine::Collider*> results,
                                      int32_t layerMask, Triggers queryTriggerInteraction) {
  // The span comes before the rotation here, whereas OverlapBox has the rotation third.
  return Physics::OverlapBoxNonAlloc(box.center, box.halfExtents, results, box.rotation, layerMask,
                                     queryTriggerInteraction);
}

int PhysicsHelper::OverlapBoxNonAlloc(const Engine::BoxCollider& collider,
                                      std::span<Engine::Collider*> results, int32_t layerMask,
                                      Triggers queryTriggerInteraction) {
  // Only the box is derived from the collider; the caller's span goes through untouched.
  return OverlapBoxNonAlloc(BoxColliderExtensions::GetWorldBox(collider), results, layerMask,
                            queryTriggerInteraction);
}

}  // namespace Tavik::Base
