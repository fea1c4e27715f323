/*
 * Binds the shape parameters to their content keys and checks that a mesh can be built from them.
 * Problem() returns the first fault found and looks only at fields the shape uses, so a cube with
 * a negative radius passes.
 */
#include "engine/render/PrimitiveDescription.h"

#include <cmath>

#include "engine/content/ClassBuilder.h"

namespace Engine {

namespace {

bool Positive(float value) {
  // Infinity would pass the comparison alone, hence the separate finiteness test.
  return std::isfinite(value) && value > 0.0f;
}

bool RoundShape(PrimitiveShape shape) {
  return shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Cylinder ||
         shape == PrimitiveShape::Capsule || shape == PrimitiveShape::Cone;
}

}  // namespace

void PrimitiveDescription::Reflect(ClassBuilder<PrimitiveDescription>& c) {
  c.Field("shape", &PrimitiveDescription::shape)
      .Field("size", &PrimitiveDescription::size)
      .Field("radius", &PrimitiveDescription::radius)
      .Field("height", &PrimitiveDescription::height)
      .Field("segments", &PrimitiveDescription::segments)
      .Field("rings", &PrimitiveDescription::rings);
}

std::string PrimitiveDescription::Problem() const {
  switch (shape) {
    case PrimitiveShape::Cube:
      if (!Positive(size.x) || !Positive(size.y) || !Positive(size.z))
        return "size must be positive";
      break;
    case PrimitiveShape::Quad:
      if (!Positive(size.x) || !Positive(size.y)) return "size x and y must be positive";
      break;
    default:
      break;
  }
  if (RoundShape(shape)) {
    if (!Positive(radius)) return "radius must be positive";
    if (shape != PrimitiveShape::Sphere && !Positive(height)) return "height must be positive";
    // The straight part is height - 2 * radius long: with radius 0.5, a height of 1 leaves none
    // and is accepted, while 0.9 is refused.
    if (shape == PrimitiveShape::Capsule && height < 2.0f * radius)
      return "a capsule's height must be at least its diameter";
    if (segments < 3 || segments > kMaxDivisions)
      return "segments must be from 3 to " + std::to_string(kMaxDivisions);
    // A sphere with one ring would be just its two poles; a capsule with one ring per half still
    // has both equators.
    const int leastRings = shape == PrimitiveShape::Capsule ? 1 : 2;
    const bool usesRings = shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Capsule;
    if (usesRings && (rings < leastRings || rings > kMaxDivisions)) {
      return "rings must be from " + std::to_string(leastRings) + " to " +
             std::to_string(kMaxDivisions);
    }
  }
  return "";
}

}  // namespace Engine
