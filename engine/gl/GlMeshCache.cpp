/*
 * Turns a mesh's separate arrays into one interleaved vertex buffer plus an index buffer, recorded
 * in a vertex array. Get compares revisions and calls Upload only on a difference, so an unchanged
 * mesh costs one lookup.
 */
#include "engine/gl/GlMeshCache.h"

#include "engine/render/Mesh.h"

namespace Engine {

namespace {

constexpr GLsizei kFloatsPerVertex = 8;  // position 3, normal 3, uv 2

void Attribute(const GlApi& gl, GLuint index, GLint size, GLsizei offsetFloats) {
  gl.EnableVertexAttribArray(index);
  gl.VertexAttribPointer(
      index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
      reinterpret_cast<const void*>(static_cast<uintptr_t>(offsetFloats) * sizeof(float)));
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [handle, entry] : entries_) {
    gl_.DeleteVertexArrays(1, &entry.vertexArray);
    gl_.DeleteBuffers(1, &entry.vertices);
    gl_.DeleteBuffers(1, &entry.indices);
  }
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh) {
  // A handle not seen before gets an empty entry here, whose revision of -1 leads to the first
  // upload. References into an unordered_map survive later insertions, so the returned entry stays
  // valid while other meshes are added.
  Entry& entry = entries_[mesh.Handle()];
  if (entry.revision != mesh.Revision()) Upload(mesh, entry);
  return entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Entry& entry) {
  if (!entry.vertexArray) {
    gl_.GenVertexArrays(1, &entry.vertexArray);
    gl_.GenBuffers(1, &entry.vertices);
    gl_.GenBuffers(1, &entry.indices);
  }
  staging_.clear();
  const size_t count = mesh.Vertices().size();
  // The vertex count drives the loop, so normals and uvs must be at least as many.
  for (size_t i = 0; i < count; ++i) {
    const Vector3& p = mesh.Vertices()[i];
    const Vector3& n = mesh.Normals()[i];
    const Vector2& uv = mesh.Uvs()[i];
    staging_.insert(staging_.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  // Bound before the buffers because the vertex array records the index buffer binding and the
  // attribute pointers.
  state_.BindVertexArray(entry.vertexArray);
  gl_.BindBuffer(GL_ARRAY_BUFFER, entry.vertices);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)),
                 staging_.data(), GL_STATIC_DRAW);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indices);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
  Attribute(gl_, 0, 3, 0);
  Attribute(gl_, 1, 3, 3);
  Attribute(gl_, 2, 2, 6);
  entry.indexCount = static_cast<GLsizei>(mesh.Indices().size());
  entry.revision = mesh.Revision();
}

}  // namespace Engine
