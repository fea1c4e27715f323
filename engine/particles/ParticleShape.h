#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {

template <class T>
class ClassBuilder;
class SeededRandom;

enum class ParticleShapeType { Sphere, Cone, Box };

// Where a particle system emits its particles and in which direction, in the system's own
// frame (position and rotation; its scale is not applied):
// - Sphere: anywhere inside a ball of `radius`, flying outwards from its centre.
// - Cone: from a disc of `radius` across the forward axis, flying forwards and spreading
//   up to `angle` degrees towards the rim.
// - Box: anywhere inside a box of `boxSize` centred on the system, flying forwards.
struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float radius = 1;
  float angle = 25;
  Vector3 boxSize{1, 1, 1};

  // A start point and a unit direction, in the system's frame.
  void Sample(SeededRandom& random, Vector3& position, Vector3& direction) const;

  static void Reflect(ClassBuilder<ParticleShape>& c);
};

}  // namespace Engine
