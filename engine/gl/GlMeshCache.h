#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlState.h"

namespace Engine {

class Mesh;

// The GPU copies of meshes: one vertex array (positions, normals, uvs interleaved) and index
// buffer per mesh, made on first use and remade when the mesh's geometry changes. Keyed by
// the mesh's handle, so a mesh made where a destroyed one was never reuses its buffers.
class GlMeshCache {
 public:
  struct Entry {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    int32_t revision = -1;
  };

  GlMeshCache(const GlApi& gl, GlState& state) : gl_(gl), state_(state) {}
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The mesh's buffers, up to date (an upload binds its vertex array).
  const Entry& Get(const Mesh& mesh);

 private:
  void Upload(const Mesh& mesh, Entry& entry);

  const GlApi& gl_;
  GlState& state_;
  std::unordered_map<ObjectHandle, Entry, ObjectHandleHash> entries_;
  std::vector<float> staging_;  // interleaved vertices on their way up; kept for reuse
};

}  // namespace Engine
