#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere collider. Under a non-uniform scale it stays a sphere, sized by the largest axis.
class SphereCollider : public Collider {
 public:
  using Super = Collider;
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape ShapeFor(const Vector3& scale) const override;
  static void Reflect(ClassBuilder<SphereCollider>& c);

 private:
  float radius_ = 0.5f;
};

}  // namespace Engine
