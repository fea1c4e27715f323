#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveDescription.h"

namespace Engine {

// Builds the geometry of primitive shapes.
class PrimitiveMeshBuilder {
 public:
  // std::invalid_argument when the description has a problem.
  static MeshData Build(const PrimitiveDescription& description);

 private:
  static void Cube(const Vector3& size, MeshData& out);
  static void Quad(const Vector2& size, MeshData& out);
  static void Sphere(float radius, int segments, int rings, MeshData& out);
  static void Capsule(float radius, float height, int segments, int rings, MeshData& out);
  static void Cylinder(float radius, float height, int segments, MeshData& out);
  static void Cone(float radius, float height, int segments, MeshData& out);
};

}  // namespace Engine
