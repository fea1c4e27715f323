#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/gl/GlApi.h"

namespace Engine {

// Binds `buffer` as the array buffer and writes `bytes` from `data` to its start. The buffer
// grows (at least doubling) only when it is too small, so one refilled every frame stops
// being reallocated once it has reached the size the frames need; `capacity` is its size.
inline void UploadToArrayBuffer(const GlApi& gl, GLuint buffer, size_t& capacity, const void* data,
                                size_t bytes) {
  gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace Engine
