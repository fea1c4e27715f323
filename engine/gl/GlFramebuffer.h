#pragma once

#include <cstdint>
#include <vector>

#include "engine/gl/GlApi.h"

namespace Engine {

// A framebuffer to draw into (RGBA8 colour, 24-bit depth): the one every frame is drawn into,
// and the one it is shown in with the backdrop before that is blitted to a window, so that
// what a window shows, a screenshot and a run without a display are the same pixels.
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

  GLuint Id() const { return framebuffer_; }

  // Copies all of it into another framebuffer (0: the window's) at the given rectangle (pixels
  // from the bottom left), scaling with linear filtering; the rest of the target is left as
  // it was.
  void BlitInto(GLuint target, int x, int y, int width, int height) const;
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
