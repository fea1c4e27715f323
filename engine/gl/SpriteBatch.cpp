/*
 * Collects quads as four vertices each in a CPU-side list, then uploads and draws the list when
 * the texture changes, when Begin starts a new run or when End is called. Add has to follow Begin,
 * since Flush draws with the current program and sets none itself. The index pattern depends only
 * on the number of quads, so it is refilled just when a run outgrows it.
 */
#include "engine/gl/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/gl/GlProgram.h"
#include "engine/gl/GlUpload.h"

namespace Engine {

namespace {

uint8_t ToByte(float component) {
  // std::clamp passes NaN through and lround of NaN has no defined result, so NaN becomes 0.
  // Halves round up: 0.5 gives 127.5 and so 128.
  const float clamped = std::isnan(component) ? 0.0f : std::clamp(component, 0.0f, 1.0f);
  return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

void Attribute(const GlApi& gl, GLuint index, GLint size, GLenum type, size_t offset,
               GLsizei stride) {
  gl.EnableVertexAttribArray(index);
  // Bytes are normalised, so 255 reaches the shader as 1.0. The pointer is a byte offset into the
  // array buffer bound at this moment.
  gl.VertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                         reinterpret_cast<const void*>(offset));
}

}  // namespace

SpriteBatch::SpriteBatch(const GlApi& gl, GlState& state) : gl_(gl), state_(state) {
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.GenBuffers(1, &indexBuffer_);
  // Bound first because the vertex array records the index buffer and each attribute's source
  // buffer.
  state_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  Attribute(gl_, 0, 3, GL_FLOAT, offsetof(Vertex, x), stride);
  Attribute(gl_, 1, 2, GL_FLOAT, offsetof(Vertex, u), stride);
  Attribute(gl_, 2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, r), stride);
  Attribute(gl_, 3, 2, GL_FLOAT, offsetof(Vertex, localX), stride);
  Attribute(gl_, 4, 4, GL_FLOAT, offsetof(Vertex, radial), stride);
}

SpriteBatch::~SpriteBatch() {
  gl_.DeleteVertexArrays(1, &vertexArray_);
  gl_.DeleteBuffers(1, &vertexBuffer_);
  gl_.DeleteBuffers(1, &indexBuffer_);
}

void SpriteBatch::Begin(const GlProgram& program, const Matrix4x4& viewProjection) {
  // Waiting quads belong to the previous program and matrix, so they are drawn before either
  // changes.
  Flush();
  state_.UseProgram(program.Id());
  gl_.UniformMatrix4fv(program.Locations().viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
}

void SpriteBatch::Add(GLuint texture, const SpriteQuad& quad) {
  // Flush binds texture_, so it must run before the new texture is stored.
  if (texture != texture_ && !vertices_.empty()) Flush();
  texture_ = texture;
  const float u[4] = {quad.uvMin.x, quad.uvMax.x, quad.uvMax.x, quad.uvMin.x};
  const float v[4] = {quad.uvMin.y, quad.uvMin.y, quad.uvMax.y, quad.uvMax.y};
  const float localX[4] = {0.0f, 1.0f, 1.0f, 0.0f};
  const float localY[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  const uint8_t r = ToByte(quad.color.r), g = ToByte(quad.color.g), b = ToByte(quad.color.b),
                a = ToByte(quad.color.a);
  for (int i = 0; i < 4; ++i) {
    const Vector3& p = quad.corners[i];
    vertices_.push_back(Vertex{p.x,
                               p.y,
                               p.z,
                               u[i],
                               v[i],
                               r,
                               g,
                               b,
                               a,
                               localX[i],
                               localY[i],
                               {quad.radial.x, quad.radial.y, quad.radial.z, quad.radial.w}});
  }
}

void SpriteBatch::EnsureIndices(size_t quads) {
  if (quads <= indexedQuads_) return;
  // At least doubles, to keep refills rare: with 10 quads indexed, a request for 11 indexes 20.
  indexedQuads_ = std::max(quads, indexedQuads_ * 2);
  indices_.clear();
  for (uint32_t q = 0; q < indexedQuads_; ++q) {
    const uint32_t first = q * 4;
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
}

void SpriteBatch::Flush() {
  if (vertices_.empty()) return;
  // Must precede EnsureIndices, which writes to the index buffer attached to the bound vertex
  // array.
  state_.BindVertexArray(vertexArray_);
  state_.BindTexture(texture_);
  const size_t quads = vertices_.size() / 4;
  EnsureIndices(quads);
  const size_t bytes = vertices_.size() * sizeof(Vertex);
  UploadToArrayBuffer(gl_, vertexBuffer_, bufferBytes_, vertices_.data(), bytes);
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  state_.CountDraw();
  vertices_.clear();
}

}  // namespace Engine
