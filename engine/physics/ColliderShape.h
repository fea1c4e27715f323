#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

// A collider's shape in world units: its size with the object's scale applied, and where it
// sits in its object's frame. What each collider tells the physics world when it is built.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Box;
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;                    // sphere and capsule
  float straightLength = 0;               // capsule: the part between the two half spheres
  int axis = 1;                           // capsule: 0 x, 1 y, 2 z
  Vector3 center{0, 0, 0};                // offset in the object's rotated, unscaled frame

  // Cubic metres; what a body's mass is shared out by among its colliders.
  float Volume() const;
};

}  // namespace Engine
