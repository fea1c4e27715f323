/*
 * Builds a capsule from a radius, a full height and an axis, scaling length and thickness
 * separately. The setters store the value first and then call ShapeChanged, so a rebuild reads the
 * new one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/content/ClassBuilder.h"

namespace Engine {

void CapsuleCollider::Reflect(ClassBuilder<CapsuleCollider>& c) {
  c.Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int32_t direction) {
  // Checked before anything is stored, so a throw leaves the old direction in place.
  if (direction < 0 || direction > 2) {
    throw std::out_of_range("CapsuleCollider::SetDirection(): " + std::to_string(direction) +
                            " is not 0, 1 or 2");
  }
  direction_ = direction;
  ShapeChanged();
}

ColliderShape CapsuleCollider::ShapeFor(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  const int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;  // content may say 7
  const float along = s[axis];
  // A capsule's cross-section stays round, so the larger of the two scales across the axis counts.
  // Radius 0.5 and height 2 along y at scale (2, 3, 1) give radius 1 and a straight part of 3 * 2
  // - 2 = 4.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.axis = axis;
  shape.radius = std::abs(radius_) * across;
  // A capsule shorter than its two half spheres is a sphere.
  shape.straightLength = std::max(0.0f, std::abs(height_) * along - 2.0f * shape.radius);
  shape.center = ScaledCenter(scale);
  return shape;
}

}  // namespace Engine
