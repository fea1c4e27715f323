/*
 * Turns a box's local size into a world-scale shape, and reports each size change through
 * ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/ClassBuilder.h"

namespace Engine {

void BoxCollider::Reflect(ClassBuilder<BoxCollider>& c) {
  c.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

// Size (2, 1, 1) at scale (-3, 1, 1) gives half extents (3, 0.5, 0.5).
ColliderShape BoxCollider::ShapeFor(const Vector3& scale) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.halfExtents = glm::abs(size_ * scale) * 0.5f;  // a mirrored object has the same box
  shape.center = ScaledCenter(scale);
  return shape;
}

}  // namespace Engine
