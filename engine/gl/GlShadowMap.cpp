/*
 * Makes a depth-only framebuffer around a square texture and prepares it for each shadow pass. The
 * constructor sets up storage, comparison and attachment once; Begin then only binds, sets the
 * viewport and clears.
 */
#include "engine/gl/GlShadowMap.h"

#include <stdexcept>
#include <string>

namespace Engine {

GlShadowMap::GlShadowMap(const GlApi& gl, int size) : gl_(gl), size_(size) {
  gl_.GenTextures(1, &texture_);
  gl_.GenFramebuffers(1, &framebuffer_);
  gl_.BindTexture(GL_TEXTURE_2D, texture_);
  // The null pointer reserves storage without filling it; Begin's clear gives it its first depths.
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes a lookup return a comparison instead of the depth. With LEQUAL, a reference of 0.4
  // against a stored 0.5 gives 1, lit, and 0.6 gives 0, shadowed.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  gl_.BindTexture(GL_TEXTURE_2D, 0);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // Depth only: no colour to draw or read.
  const GLenum none = GL_NONE;
  gl_.DrawBuffers(1, &none);
  gl_.ReadBuffer(GL_NONE);
  // Asked while the framebuffer is still bound, since the check is about the current binding.
  const bool complete = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  // The destructor does not run after a throw here, so both objects are deleted by hand.
  if (!complete) {
    gl_.DeleteFramebuffers(1, &framebuffer_);
    gl_.DeleteTextures(1, &texture_);
    throw std::runtime_error("OpenGL: cannot make a " + std::to_string(size_) +
                             "-texel shadow map");
  }
}

GlShadowMap::~GlShadowMap() {
  gl_.DeleteFramebuffers(1, &framebuffer_);
  gl_.DeleteTextures(1, &texture_);
}

// The viewport stays at the map's size afterwards, so the next pass must set its own. GL's depth
// clear obeys the depth mask: depth writes must be on when this is called.
void GlShadowMap::Begin() {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl_.Viewport(0, 0, size_, size_);
  gl_.Clear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Engine
