#pragma once

// How the physics world speaks to Bullet: conversions, shapes, collision groups. Internal to
// engine/physics: only its .cpp files include this, so no public header names a Bullet type.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/WorldPose.h"

namespace Engine {

inline btVector3 ToBt(const Vector3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quaternion& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vector3 FromBt(const btVector3& v) {
  return Vector3(v.x(), v.y(), v.z());
}
inline Quaternion FromBt(const btQuaternion& q) {
  return MakeQuaternion(q.x(), q.y(), q.z(), q.w());
}
inline btTransform PoseOf(const WorldPose& pose) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}
// Where a collider's shape sits: its object's pose moved by the shape's (scaled) centre.
inline btTransform ShapePose(const WorldPose& pose, const Vector3& center) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * center));
}

// What a Bullet object's user index 2 says its user pointer is.
inline constexpr int kColliderObject = 1;  // a ColliderEntry: a static collider or a trigger
inline constexpr int kBodyObject = 2;      // a BodyEntry: a rigid body and its solid colliders

inline constexpr float kGravity = -9.81f;
// Bullet rounds box edges by the margin, which it keeps inside the box. Solid boxes keep its
// usual margin (steadier stacking); triggers and query boxes get nearly square corners.
inline constexpr float kSolidBoxMargin = 0.04f;
inline constexpr float kExactBoxMargin = 0.001f;
inline constexpr float kSmallestSize = 1.0e-4f;  // shapes of size zero upset the collision code
// A body without solid colliders still falls: it spins like a ball of half a metre.
inline constexpr float kBareInertiaPerKg = 0.1f;

inline btVector3 BoxHalfExtents(const Vector3& halfExtents) {
  return ToBt(glm::max(glm::abs(halfExtents), Vector3(kSmallestSize)));
}

// Bullet keeps the margin inside the box; it must not be more than half the box.
inline void SetBoxMargin(btBoxShape& box, const btVector3& halfExtents, float margin) {
  box.setMargin(std::min(margin, 0.5f * halfExtents[halfExtents.minAxis()]));
}

inline std::unique_ptr<btCollisionShape> MakeBox(const Vector3& halfExtents, float margin) {
  const btVector3 h = BoxHalfExtents(halfExtents);
  auto box = std::make_unique<btBoxShape>(h);
  SetBoxMargin(*box, h, margin);
  return box;
}

inline std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, bool trigger) {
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

inline int Group(int layer) {
  return static_cast<int>(LayerBit(layer));
}

}  // namespace Engine
