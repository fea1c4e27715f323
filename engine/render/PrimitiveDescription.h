#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/render/PrimitiveShape.h"

namespace Engine {

template <class T>
class ClassBuilder;

// What a primitive mesh looks like. Every shape is centred on the origin. The cube uses
// `size`; the quad uses size.x by size.y in the x-y plane, facing -z; the sphere `radius`;
// the cylinder, capsule and cone `radius` and `height` along y (the capsule's height is
// end to end and at least its diameter; the cone's tip is at the top). Round shapes have
// `segments` around y and `rings` from pole to pole (per half for the capsule).
struct PrimitiveDescription {
  static void Reflect(ClassBuilder<PrimitiveDescription>& c);

  // More than a round shape on a phone's screen can show: 256 by 256 is some 66,000 vertices.
  static constexpr int kMaxDivisions = 256;

  PrimitiveShape shape = PrimitiveShape::Cube;
  Vector3 size{1.0f, 1.0f, 1.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int segments = 24;
  int rings = 12;

  // What is wrong with the description, or "" when it can be built.
  std::string Problem() const;
};

}  // namespace Engine
