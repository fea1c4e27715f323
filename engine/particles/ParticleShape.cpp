/*
 * Picks a random start position and direction for a particle from a sphere, cone or box around the
 * origin, with +z as the forward axis of cone and box. The random numbers come from the caller's
 * SeededRandom, so changing the number or order of draws changes what a given seed produces.
 */
#include "engine/particles/ParticleShape.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SeededRandom.h"

namespace Engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float Unit(SeededRandom& random) {
  return static_cast<float>(random.NextDouble());
}

// A direction spread evenly over the sphere.
Vector3 RandomDirection(SeededRandom& random) {
  // Evenly spread points on a unit sphere have evenly spread heights, so z is drawn directly and
  // the angle around it separately.
  const float z = 2 * Unit(random) - 1;
  const float phi = kTwoPi * Unit(random);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return Vector3(r * std::cos(phi), r * std::sin(phi), z);
}

}  // namespace

void ParticleShape::Reflect(ClassBuilder<ParticleShape>& c) {
  c.Field("type", &ParticleShape::type)
      .Field("radius", &ParticleShape::radius)
      .Field("angle", &ParticleShape::angle)
      .Field("boxSize", &ParticleShape::boxSize);
}

void ParticleShape::Sample(SeededRandom& random, Vector3& position, Vector3& direction) const {
  switch (type) {
    case ParticleShapeType::Sphere: {
      direction = RandomDirection(random);
      // Volume grows with the cube of the radius: a draw of 0.125 gives half the radius, so an
      // eighth of the points fall in the inner half.
      position = direction * (radius * std::cbrt(Unit(random)));  // even through the volume
      return;
    }
    case ParticleShapeType::Cone: {
      // A point spread evenly over the unit disc; its distance from the centre sets the spread.
      const float r = std::sqrt(Unit(random));
      const float theta = kTwoPi * Unit(random);
      const Vector2 disc(r * std::cos(theta), r * std::sin(theta));
      position = Vector3(disc * radius, 0);
      // The clamp stays short of 90 degrees, where the tangent has no finite value. At 45 degrees
      // the spread is about 1, so a rim point leaves at 45 degrees and the centre goes straight
      // along +z.
      const float spread = std::tan(glm::radians(glm::clamp(angle, 0.0f, 89.0f)));
      direction = glm::normalize(Vector3(disc * spread, 1));
      return;
    }
    case ParticleShapeType::Box: {
      const float x = Unit(random) - 0.5f;
      const float y = Unit(random) - 0.5f;
      const float z = Unit(random) - 0.5f;
      // The factors run from -0.5 to 0.5, so boxSize is the full edge length and the box is
      // centred on the origin.
      position = Vector3(x, y, z) * boxSize;
      direction = Vector3(0, 0, 1);
      return;
    }
  }
}

}  // namespace Engine
