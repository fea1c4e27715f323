#pragma once

#include <cstdint>

namespace Engine {

template <class T>
class ClassBuilder;

// Whether a particle system's particles hit physics colliders (trigger colliders never
// count), tested every physics step along the way each particle moved since the last one.
struct ParticleCollision {
  bool enabled = false;
  int32_t collidesWith = -1;  // layer mask of the colliders that are hit
  bool bounce = false;        // a particle that hits bounces off instead of dying

  static void Reflect(ClassBuilder<ParticleCollision>& c);
};

}  // namespace Engine
