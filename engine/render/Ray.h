#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/MathTypes.h"

namespace Engine {

// A half-line from an origin along a direction. The direction is kept at unit length; a zero
// (or not finite) direction is kept as zero, so every point of such a ray is its origin.
class Ray {
 public:
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin_(origin) {
    SetDirection(direction);
  }

  Vector3 Origin() const { return origin_; }
  void SetOrigin(const Vector3& origin) { origin_ = origin; }
  Vector3 Direction() const { return direction_; }
  void SetDirection(const Vector3& direction) {
    // Scaled down first so that very long finite vectors do not overflow their length.
    const float largest =
        std::max({std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)});
    if (!(largest > 0.0f) || !std::isfinite(largest)) {
      direction_ = Vector3(0.0f, 0.0f, 0.0f);
      return;
    }
    direction_ = glm::normalize(direction / largest);
  }

  // The point `distance` units along the ray from its origin.
  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_{0.0f, 0.0f, 0.0f};
  Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace Engine
