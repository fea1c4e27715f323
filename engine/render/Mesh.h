#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveDescription.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A mesh asset built from a primitive shape. Content names the shape and its parameters
// ({"type": "Mesh", "name": "Flask", "primitive": {"shape": "Cylinder", "radius": 0.4}});
// a description that cannot be built is a content problem.
class Mesh : public Asset {
 public:
  using Super = Asset;
  // A mesh names no file, but counts its geometry against the content's memory budget here,
  // where every asset claims its memory, before it is built.
  void ReadNamedFiles(ReadContext& context) override;
  void CheckFields(ReadContext& context) const override;
  void OnEnable() override;

  // Rebuilds the mesh; std::invalid_argument (and the mesh unchanged) when the description
  // has a problem.
  void SetPrimitive(const PrimitiveDescription& description);
  const PrimitiveDescription& Description() const { return description_; }

  const std::vector<Vector3>& Vertices() const { return data_.vertices; }
  const std::vector<Vector3>& Normals() const { return data_.normals; }
  const std::vector<Vector2>& Uvs() const { return data_.uvs; }
  const std::vector<uint32_t>& Indices() const { return data_.indices; }
  int VertexCount() const { return static_cast<int>(data_.vertices.size()); }
  int TriangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  // The box around every vertex (empty at the origin for an empty mesh).
  const Engine::Bounds& GetBounds() const { return bounds_; }
  // Counts the changes of the geometry, so that a copy elsewhere (on the GPU) knows when it
  // is out of date.
  int32_t Revision() const { return revision_; }

  static void Reflect(ClassBuilder<Mesh>& c);

 private:
  PrimitiveDescription description_;
  MeshData data_;
  Engine::Bounds bounds_;
  int32_t revision_ = 0;
};

}  // namespace Engine
