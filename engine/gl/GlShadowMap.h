#pragma once

#include "engine/gl/GlApi.h"

namespace Engine {

// A square depth texture the main light's view is drawn into, read back by the lit shaders
// with depth comparison and linear filtering, so that each lookup already blends four texels'
// tests (the soft edge is then a few such lookups).
class GlShadowMap {
 public:
  // std::runtime_error when the driver cannot make it.
  GlShadowMap(const GlApi& gl, int size);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Binds it for drawing, cleared to the farthest depth.
  void Begin();
  int Size() const { return size_; }
  GLuint Texture() const { return texture_; }

 private:
  const GlApi& gl_;
  int size_;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace Engine
