#pragma once

#include <cstdint>
#include <vector>

#include "engine/gl/GlApi.h"
#include "engine/gl/GlFramebuffer.h"
#include "engine/math/Color.h"

namespace Engine {

class GlTextureCache;
class Texture2D;
struct ScreenFit;

// Puts a drawn frame where a window of any shape shows it: the game at its fitted rect and
// the backdrop picture around it (or a plain colour without one), straight into the window,
// or into a framebuffer of the window's drawable size that a screenshot reads.
class GlScreenComposer {
 public:
  GlScreenComposer(const GlApi& gl, GlTextureCache& textures);
  ~GlScreenComposer();
  GlScreenComposer(const GlScreenComposer&) = delete;
  GlScreenComposer& operator=(const GlScreenComposer&) = delete;

  // Into Composed(), for a screenshot.
  void Compose(const GlFramebuffer& game, const ScreenFit& fit, int drawableWidth,
               int drawableHeight, const Texture2D* backdrop);
  // Into the window: one copy of the frame, none through Composed().
  void Show(const GlFramebuffer& game, const ScreenFit& fit, int drawableWidth,
            int drawableHeight, const Texture2D* backdrop);
  GlFramebuffer& Composed() { return composed_; }

  // What shows around the game when there is no backdrop picture.
  static constexpr Color kPlain{0.0f, 0.0f, 0.0f, 1.0f};

 private:
  void DrawInto(GLuint target, const GlFramebuffer& game, const ScreenFit& fit,
                int drawableWidth, int drawableHeight, const Texture2D* backdrop);
  void DrawBackdrop(GLuint target, const Texture2D& picture, int width, int height);

  const GlApi& gl_;
  GlTextureCache& textures_;
  GlFramebuffer composed_;
  GLuint picture_ = 0;  // a framebuffer the backdrop's texture is read through
};

}  // namespace Engine
