#pragma once

#include <cstdint>

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveDescription.h"

namespace Engine {

// Builds the geometry of primitive shapes.
class PrimitiveMeshBuilder {
 public:
  // std::invalid_argument when the description has a problem.
  static MeshData Build(const PrimitiveDescription& description);
  // What Build makes of a description without a problem, worked out without building it.
  struct Counts {
    uint64_t vertices = 0;
    uint64_t indices = 0;
    // The bytes a MeshData of these counts holds.
    uint64_t Bytes() const;
  };
  static Counts CountsOf(const PrimitiveDescription& description);

 private:
  static void Cube(const Vector3& size, MeshData& out);
  static void Quad(const Vector2& size, MeshData& out);
  static void Sphere(float radius, int segments, int rings, MeshData& out);
  static void Capsule(float radius, float height, int segments, int rings, MeshData& out);
  static void Cylinder(float radius, float height, int segments, MeshData& out);
  static void Cone(float radius, float height, int segments, MeshData& out);
};

}  // namespace Engine
