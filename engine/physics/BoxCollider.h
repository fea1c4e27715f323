#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box collider, `size` long on each of its object's local axes.
class BoxCollider : public Collider {
 public:
  using Super = Collider;
  Vector3 Size() const { return size_; }
  void SetSize(const Vector3& size);

  ColliderShape ShapeFor(const Vector3& scale) const override;
  static void Reflect(ClassBuilder<BoxCollider>& c);

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace Engine
