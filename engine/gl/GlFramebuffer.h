#pragma once

#include <cstdint>
#include <vector>

#include "engine/gl/GlApi.h"

namespace Engine {

// A framebuffer to draw into (RGBA8 colour, 24-bit depth): the one every frame is drawn into,
// and the one it is shown in with the backdrop before that is blitted to a window, so that
// what a window shows, a screenshot and a run without a display are the same pixels.
// With more than one sample it can draw multisampled (smooth edges) into a buffer of its own
// and keeps a plain one that Resolve fills: the plain one is what is read, blitted and
// composed, since a multisampled buffer can be neither read back nor scaled. Asked to filter
// edges instead, it draws smooth pictures into a texture of its own, which the caller's edge
// filter then draws into the plain buffer.
class GlFramebuffer {
 public:
  // `samples` is capped at what the driver offers; 1 draws without multisampling. With
  // `filterEdges`, more than one sample asks for the filter instead.
  GlFramebuffer(const GlApi& gl, int samples = 1, bool filterEdges = false);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // Binds it for drawing at this size, multisampled when asked and it has the samples,
  // reallocating only when the size changed; std::runtime_error when the driver cannot make
  // it. The plain buffer has a depth buffer only without samples.
  void Bind(int width, int height, bool multisampled = true);
  // After multisampled drawing: averages the samples into the plain buffer and binds that
  // to draw on (nothing to do otherwise). True when the picture is in the texture to filter
  // instead: the plain buffer is then bound for the filter to draw.
  bool Resolve();
  // The texture a smooth picture is drawn into for the edge filter (0 without one).
  GLuint Unfiltered() const { return unfilteredColor_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }
  bool FiltersEdges() const { return unfiltered_ != 0; }

  // The framebuffer that holds the finished picture.
  GLuint Id() const { return resolved_; }

  // Copies all of it into another framebuffer (0: the window's) at the given rectangle (pixels
  // from the bottom left), scaling with linear filtering; the rest of the target is left as
  // it was.
  void BlitInto(GLuint target, int x, int y, int width, int height) const;
  // Its pixels, RGBA, rows from the top (as image files store them).
  void ReadPixels(std::vector<uint8_t>& rgba);

 private:
  void Allocate();
  void Attach(GLuint framebuffer, GLuint color, GLuint depth, int samples);
  void AttachUnfiltered();

  const GlApi& gl_;
  int samples_ = 1;
  GLuint multisampled_ = 0;  // the resolved one itself without samples
  bool drawingSamples_ = false;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  GLuint resolved_ = 0;
  GLuint resolvedColor_ = 0;
  GLuint unfiltered_ = 0;  // with a colour texture and the depth buffer
  GLuint unfilteredColor_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace Engine
