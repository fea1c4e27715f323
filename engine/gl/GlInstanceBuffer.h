#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/gl/GlApi.h"

namespace Engine {

// What every mesh of a frame is drawn with, one after another in drawing order: its model
// and normal matrices, colour, and surface (gloss, rim, fill level, unused), uploaded once a
// frame. A run of copies of one mesh then draws in one instanced call from its first copy.
// The buffer grows only while the frames need more, so a steady frame allocates nothing.
class GlInstanceBuffer {
 public:
  // The attribute places the mesh programs read an instance from.
  static constexpr GLuint kFirstAttribute = 3;

  explicit GlInstanceBuffer(const GlApi& gl);
  ~GlInstanceBuffer();
  GlInstanceBuffer(const GlInstanceBuffer&) = delete;
  GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;

  void Clear() { floats_.clear(); }
  // Adds one and returns its place.
  uint32_t Add(const Matrix4x4& model, const Color& color, const Vector4& surface);
  void Upload();
  // Points the bound vertex array's instance attributes at the instances from `first` on.
  void Bind(uint32_t first) const;

 private:
  const GlApi& gl_;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
  std::vector<float> floats_;
};

}  // namespace Engine
