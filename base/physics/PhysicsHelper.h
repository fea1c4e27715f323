/*
 * Declares box queries in pairs, one overload for a Box and one for a box collider, over three
 * kinds of question: what a moving box hits, whether a resting box touches something, and which
 * colliders it touches. The NonAlloc forms write into a span given by the caller, the others
 * return a bool or a new vector. All methods are static and share only the default constants
 * below.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/math/Box.h"
#include "engine/physics/Physics.h"

namespace Engine {
// Declarations are enough here, because colliders appear only as references and pointers; code
// that uses their members needs the full headers.
class BoxCollider;
class Collider;
}  // namespace Engine

namespace Tavik::Base {

// The engine's box sweeps and overlap tests, taking a Box, or a box collider whose world box
// (BoxColliderExtensions::GetWorldBox) is used the same way. It adds nothing of its own: the
// results are the engine's (see Engine::Physics), and the collider whose box is used takes
// part like any other. Sweeps and CheckBox leave layer 2 out by default, overlaps see all.
class PhysicsHelper {
 public:
  using Hit = Engine::RaycastHit;
  using Triggers = Engine::QueryTriggerInteraction;
  // -5 is ~(1 << 2): every bit set except bit 2.
  static constexpr int32_t kSweepLayers = Engine::Physics::kDefaultRaycastLayers;  // -5
  // -1 has all 32 bits set, so no layer is left out.
  static constexpr int32_t kAllLayers = Engine::Physics::kAllLayers;               // -1
  static constexpr float kInfinity = Engine::Physics::kInfinity;

  // The distance comes before the mask, so to give a mask the distance must be given too.
  // BoxCast(box, direction, hit, 8) compiles, but sweeps 8 units with the default mask.
  static bool BoxCast(const Box& box, const Engine::Vector3& direction, Hit& hitInfo,
                      float maxDistance = kInfinity, int32_t layerMask = kSweepLayers,
                      Triggers queryTriggerInteraction = Triggers::UseGlobal);
  static bool BoxCast(const Engine::BoxCollider& collider, const Engine::Vector3& direction,
                      Hit& hitInfo, float maxDistance = kInfinity, int32_t layerMask = kSweepLayers,
                      Triggers queryTriggerInteraction = Triggers::UseGlobal);

  static std::vector<Hit> BoxCastAll(const Box& box, const Engine::Vector3& direction,
                                     float maxDistance = kInfinity,
                                     int32_t layerMask = kSweepLayers,
                                     Triggers queryTriggerInteraction = Triggers::UseGlobal);
  static std::vector<Hit> BoxCastAll(const Engine::BoxCollider& collider,
                                     const Engine::Vector3& direction,
                                     float maxDistance = kInfinity,
                                     int32_t layerMask = kSweepLayers,
                                     Triggers queryTriggerInteraction = Triggers::UseGlobal);

  // The span is a required argument, so it stands before the defaulted ones.
  static int BoxCastNonAlloc(const Box& box, const Engine::Vector3& direction,
                             std::span<Hit> results, float maxDistance = kInfinity,
                             int32_t layerMask = kSweepLayers,
                             Triggers queryTriggerInteraction = Triggers::UseGlobal);
  static int BoxCastNonAlloc(const Engine::BoxCollider& collider, const Engine::Vector3& direction,
                             std::span<Hit> results, float maxDistance = kInfinity,
                             int32_t layerMask = kSweepLayers,
                             Triggers queryTriggerInteraction = Triggers::UseGlobal);

  // The mask directly follows the box here: CheckBox(box, 8) tests layer 3 alone, as 8 is 1 << 3.
  static bool CheckBox(const Box& box, int32_t layermask = kSweepLayers,
                       Triggers queryTriggerInteraction = Triggers::UseGlobal);
  static bool CheckBox(const Engine::BoxCollider& collider, int32_t layermask = kSweepLayers,
                       Triggers queryTriggerInteraction = Triggers::UseGlobal);

  // The default mask is wider than that of CheckBox. For a box touching only a collider on layer
  // 2, this can list it while CheckBox gives false; pass the same mask to both when their answers
  // must agree.
  static std::vector<Engine::Collider*> OverlapBox(
      const Box& box, int32_t layerMask = kAllLayers,
      Triggers queryTriggerInteraction = Triggers::UseGlobal);
  static std::vector<Engine::Collider*> OverlapBox(
      const Engine::BoxCollider& collider, int32_t layerMask = kAllLayers,
      Triggers queryTriggerInteraction = Triggers::UseGlobal);

  static int OverlapBoxNonAlloc(const Box& box, std::span<Engine::Collider*> results,
                                int32_t layerMask = kAllLayers,
                                Triggers queryTriggerInteraction = Triggers::UseGlobal);
  static int OverlapBoxNonAlloc(const Engine::BoxCollider& collider,
                                std::span<Engine::Collider*> results,
                                int32_t layerMask = kAllLayers,
                                Triggers queryTriggerInteraction = Triggers::UseGlobal);
};

}  // namespace Tavik::Base
