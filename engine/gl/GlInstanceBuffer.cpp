/*
 * Gathers per-instance data as plain floats on the CPU, sends them up in one go and aims vertex
 * attributes at them. A frame goes Clear, Add for each instance, Upload, then Bind for each run,
 * with the mesh's vertex array already bound.
 */
#include "engine/gl/GlInstanceBuffer.h"

#include "engine/gl/GlUpload.h"

namespace Engine {

namespace {

// model 16, normal matrix 9, colour 4, surface 4
constexpr size_t kFloatsPerInstance = 33;
constexpr GLsizei kStride = kFloatsPerInstance * sizeof(float);

// Columns of `size` floats from `offsetFloats` on, one attribute each, advancing per instance.
void Columns(const GlApi& gl, GLuint first, int columns, GLint size, size_t offsetFloats) {
  // A matrix attribute takes one place per column, so a 4x4 matrix fills four.
  for (int i = 0; i < columns; ++i) {
    const GLuint index = first + static_cast<GLuint>(i);
    gl.EnableVertexAttribArray(index);
    gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kStride,
                           reinterpret_cast<const void*>(
                               (offsetFloats + static_cast<size_t>(i * size)) * sizeof(float)));
    gl.VertexAttribDivisor(index, 1);
  }
}

}  // namespace

GlInstanceBuffer::GlInstanceBuffer(const GlApi& gl) : gl_(gl) {
  gl_.GenBuffers(1, &buffer_);
}

GlInstanceBuffer::~GlInstanceBuffer() {
  gl_.DeleteBuffers(1, &buffer_);
}

uint32_t GlInstanceBuffer::Add(const Matrix4x4& model, const Color& color,
                               const Vector4& surface) {
  const auto place = static_cast<uint32_t>(floats_.size() / kFloatsPerInstance);
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling: a scale of
  // (2, 1, 1) becomes (0.5, 1, 1).
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  const float* m = &model[0][0];
  const float* n = &normal[0][0];
  floats_.insert(floats_.end(), m, m + 16);
  floats_.insert(floats_.end(), n, n + 9);
  floats_.insert(floats_.end(), {color.r, color.g, color.b, color.a});
  floats_.insert(floats_.end(), {surface.x, surface.y, surface.z, surface.w});
  return place;
}

void GlInstanceBuffer::Upload() {
  UploadToArrayBuffer(gl_, buffer_, capacity_, floats_.data(), floats_.size() * sizeof(float));
}

// Moving the attribute offsets stands in for a base instance, which GL 3.3 and ES 3.0 draw calls
// lack. For `first` 2 the model starts at float 66, byte 264.
void GlInstanceBuffer::Bind(uint32_t first) const {
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_);
  const size_t from = static_cast<size_t>(first) * kFloatsPerInstance;
  Columns(gl_, kFirstAttribute, 4, 4, from);
  Columns(gl_, kFirstAttribute + 4, 3, 3, from + 16);
  // Colour and surface go as two columns of four, at floats 25 and 29.
  Columns(gl_, kFirstAttribute + 7, 2, 4, from + 25);
}

}  // namespace Engine
