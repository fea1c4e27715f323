#pragma once

namespace Engine {

// How RigidBody::AddForce reads its vector.
enum class ForceMode {
  Force,          // newtons, spread over the next fixed step; heavier bodies move less
  Acceleration,   // metres per second², over the next fixed step, whatever the mass
  Impulse,        // newton-seconds, at once; heavier bodies move less
  VelocityChange  // metres per second, added to the velocity at once, whatever the mass
};

}  // namespace Engine
