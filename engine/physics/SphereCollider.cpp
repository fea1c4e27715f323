/*
 * Sizes a sphere from its radius and the object's scale, announcing radius changes through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassBuilder.h"

namespace Engine {

void SphereCollider::Reflect(ClassBuilder<SphereCollider>& c) {
  c.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::ShapeFor(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  // Signs are dropped first: radius 0.5 under scale (1, -3, 2) gives 0.5 × 3 = 1.5.
  shape.radius = std::abs(radius_) * std::max(s.x, std::max(s.y, s.z));
  shape.center = ScaledCenter(scale);
  return shape;
}

}  // namespace Engine
