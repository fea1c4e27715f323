/*
 * Computes a shape's volume by kind. A capsule is one ball, its two half spheres together, plus
 * the cylinder of straightLength between them.
 */
#include "engine/physics/ColliderShape.h"

namespace Engine {

float ColliderShape::Volume() const {
  constexpr float kPi = 3.14159265f;
  const float ball = 4.0f / 3.0f * kPi * radius * radius * radius;
  switch (kind) {
    case Kind::Box:
      return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere:
      return ball;
    case Kind::Capsule:
      return ball + kPi * radius * radius * straightLength;
  }
  return 0;
}

}  // namespace Engine
