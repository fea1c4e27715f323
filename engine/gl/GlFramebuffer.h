#pragma once

#include <cstdint>
#include <vector>

#include "engine/gl/GlApi.h"

namespace Engine {

// The framebuffer every frame is drawn into (RGBA8 colour, 24-bit depth) before it is blitted
// to a window, so that what a window shows, a screenshot and a run without a display are
// the same pixels.
class GlFramebuffer {
 public:
  explicit GlFramebuffer(const GlApi& gl);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // Binds it for drawing at this size, reallocating only when the size changed;
  // std::runtime_error when the driver cannot make it.
  void Bind(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Copies it into the window's framebuffer at the given rectangle (pixels from the bottom
  // left), scaling with linear filtering; what lies outside the rectangle is cleared black.
  void BlitToWindow(int windowWidth, int windowHeight, int x, int y, int width, int height);
  // Its pixels, RGBA, rows from the top (as image files store them).
  void ReadPixels(std::vector<uint8_t>& rgba);

 private:
  void Allocate();

  const GlApi& gl_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Engine
