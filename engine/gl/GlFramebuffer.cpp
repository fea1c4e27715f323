/*
 * Keeps the picture in a plain framebuffer and, for smooth edges, draws it first into a
 * multisampled buffer or a texture. The constructor only makes the GL names, while storage comes
 * from Bind when the size differs from the last one. A frame goes Bind, drawing, Resolve, and then
 * BlitInto or ReadPixels. Those two read the plain buffer alone, so smooth drawing that was not
 * resolved is missing from them.
 */
#include "engine/gl/GlFramebuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

// Filtering wins over multisampling: samples_ then stays 1, so at most one of `samples_ > 1` and a
// nonzero unfiltered_ holds, and the other methods choose their path by these two.
GlFramebuffer::GlFramebuffer(const GlApi& gl, int samples, bool filterEdges) : gl_(gl) {
  if (samples > 1 && filterEdges) {
    gl_.GenFramebuffers(1, &unfiltered_);
    gl_.GenTextures(1, &unfilteredColor_);
  } else if (samples > 1) {
    GLint most = 1;
    gl_.GetIntegerv(GL_MAX_SAMPLES, &most);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. Asking for 8 where the driver offers 4 gives 4.
    samples_ = std::clamp(samples, 1, std::max(1, static_cast<int>(most)));
  }
  gl_.GenFramebuffers(1, &resolved_);
  gl_.GenRenderbuffers(1, &resolvedColor_);
  gl_.GenRenderbuffers(1, &depth_);
  // Equal names mean there is no multisampled buffer; Bind and the destructor compare them, and
  // the latter so avoids deleting one framebuffer twice.
  multisampled_ = resolved_;
  if (samples_ > 1) {
    gl_.GenFramebuffers(1, &multisampled_);
    gl_.GenRenderbuffers(1, &color_);
  }
}

GlFramebuffer::~GlFramebuffer() {
  if (unfiltered_) {
    gl_.DeleteFramebuffers(1, &unfiltered_);
    gl_.DeleteTextures(1, &unfilteredColor_);
  }
  if (multisampled_ != resolved_) {
    gl_.DeleteFramebuffers(1, &multisampled_);
    gl_.DeleteRenderbuffers(1, &color_);
  }
  gl_.DeleteFramebuffers(1, &resolved_);
  gl_.DeleteRenderbuffers(1, &resolvedColor_);
  gl_.DeleteRenderbuffers(1, &depth_);
}

void GlFramebuffer::Bind(int width, int height, bool multisampled) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    Allocate();
  }
  // Remembered for Resolve: after a Bind that asked for plain drawing, or with no smooth buffer at
  // all, there is nothing to resolve.
  drawingSamples_ = multisampled && (multisampled_ != resolved_ || unfiltered_);
  const GLuint smooth = unfiltered_ ? unfiltered_ : multisampled_;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, drawingSamples_ ? smooth : resolved_);
  gl_.Viewport(0, 0, width_, height_);
}

// The single depth buffer goes to whichever framebuffer takes the smooth drawing, with the same
// sample count as its colour, since a framebuffer of mixed counts is incomplete. Only without a
// smooth buffer does the plain one get it.
void GlFramebuffer::Allocate() {
  if (samples_ > 1) {
    Attach(resolved_, resolvedColor_, 0, 1);
    Attach(multisampled_, color_, depth_, samples_);
  } else if (unfiltered_) {
    Attach(resolved_, resolvedColor_, 0, 1);
    AttachUnfiltered();
  } else {
    Attach(resolved_, resolvedColor_, depth_, 1);
  }
}

// Storage of the current size for the colour (and depth, unless 0) buffers, attached.
void GlFramebuffer::Attach(GLuint framebuffer, GLuint color, GLuint depth, int samples) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto store = [&](GLuint buffer, GLenum format, GLenum attachment) {
    gl_.BindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1)
      gl_.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    else
      gl_.RenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  store(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (depth) store(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("OpenGL: cannot make a " + std::to_string(width_) + "x" +
                             std::to_string(height_) + " framebuffer of " +
                             std::to_string(samples) + " samples");
}

// A texture of the current size, without mipmaps (the filter reads its texels one by one),
// and the depth buffer.
void GlFramebuffer::AttachUnfiltered() {
  gl_.BindTexture(GL_TEXTURE_2D, unfilteredColor_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  // The default minifying filter expects mipmaps, and without them the texture would be incomplete
  // and sample as black.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl_.BindTexture(GL_TEXTURE_2D, 0);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, unfiltered_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           unfilteredColor_, 0);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("OpenGL: cannot make a " + std::to_string(width_) + "x" +
                             std::to_string(height_) + " picture to filter");
}

bool GlFramebuffer::Resolve() {
  if (!drawingSamples_) return false;
  // Cleared first, so a second Resolve before the next Bind does nothing and cannot overwrite what
  // was drawn on top since.
  drawingSamples_ = false;
  if (unfiltered_) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, resolved_);
    return true;
  }
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // Both rectangles are the same, as a blit from a multisampled buffer demands; the copy itself
  // averages the samples.
  gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  // Puts reading and drawing back on one framebuffer, so what follows lands on the resolved
  // picture.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, resolved_);
  return false;
}

void GlFramebuffer::BlitInto(GLuint target, int x, int y, int width, int height) const {
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  // Blits take corners, not sizes: a 640x360 target at (0, 60) ends at (640, 420).
  gl_.BlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  // The window's framebuffer is left bound whatever the target was, so drawing into this one again
  // needs a new Bind.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::ReadPixels(std::vector<uint8_t>& rgba) {
  const size_t row = static_cast<size_t>(width_) * 4;
  rgba.resize(row * static_cast<size_t>(height_));
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
  // Rows must follow each other without padding to match `row`: an alignment of 8 would stretch a
  // 3 pixel row from 12 bytes to 16 and write past the vector's end.
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows run from the bottom.
  for (int y = 0; y < height_ / 2; ++y) {
    // Swaps rows in place from both ends; with a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places and row 2 stays.
    auto top = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
    auto bottom =
        rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height_ - 1 - y));
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
  }
}

}  // namespace Engine
