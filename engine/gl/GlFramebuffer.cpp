#include "engine/gl/GlFramebuffer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

GlFramebuffer::GlFramebuffer(const GlApi& gl) : gl_(gl) {
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.GenRenderbuffers(1, &color_);
  gl_.GenRenderbuffers(1, &depth_);
}

GlFramebuffer::~GlFramebuffer() {
  gl_.DeleteFramebuffers(1, &framebuffer_);
  gl_.DeleteRenderbuffers(1, &color_);
  gl_.DeleteRenderbuffers(1, &depth_);
}

void GlFramebuffer::Bind(int width, int height) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    Allocate();
  }
  gl_.Viewport(0, 0, width_, height_);
}

void GlFramebuffer::Allocate() {
  gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("OpenGL: cannot make a " + std::to_string(width_) + "x" +
                             std::to_string(height_) + " framebuffer");
}

void GlFramebuffer::BlitInto(GLuint target, int x, int y, int width, int height) const {
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.BlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFramebuffer::ReadPixels(std::vector<uint8_t>& rgba) {
  const size_t row = static_cast<size_t>(width_) * 4;
  rgba.resize(row * static_cast<size_t>(height_));
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows run from the bottom.
  for (int y = 0; y < height_ / 2; ++y) {
    auto top = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
    auto bottom =
        rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(height_ - 1 - y));
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
  }
}

}  // namespace Engine
