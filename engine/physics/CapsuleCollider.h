#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule collider: `height` long from end to end (half spheres included) along the local
// axis `direction` (0 x, 1 y, 2 z), `radius` thick.
class CapsuleCollider : public Collider {
 public:
  using Super = Collider;
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int32_t Direction() const { return direction_; }
  // std::out_of_range unless 0, 1 or 2.
  void SetDirection(int32_t direction);

  ColliderShape ShapeFor(const Vector3& scale) const override;
  static void Reflect(ClassBuilder<CapsuleCollider>& c);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int32_t direction_ = 1;
};

}  // namespace Engine
