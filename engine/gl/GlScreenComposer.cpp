/*
 * Copies a finished game frame to its fitted place in a window-sized target and fills what is left
 * around it. Compose and Show differ only in the target they bind, the offscreen framebuffer or
 * the window's framebuffer 0, and both hand over to DrawInto. The surround is painted first and
 * the game is blitted over it. No shader or quad is involved: the backdrop is a framebuffer blit
 * as well, read through a framebuffer that exists for that purpose.
 */
#include "engine/gl/GlScreenComposer.h"

#include <cmath>

#include "engine/gl/GlTextureCache.h"
#include "engine/render/ScreenFit.h"
#include "engine/render/Texture2D.h"

namespace Engine {

GlScreenComposer::GlScreenComposer(const GlApi& gl, GlTextureCache& textures)
    : gl_(gl), textures_(textures), composed_(gl) {
  gl_.GenFramebuffers(1, &picture_);
}

GlScreenComposer::~GlScreenComposer() {
  gl_.DeleteFramebuffers(1, &picture_);
}

void GlScreenComposer::Compose(const GlFramebuffer& game, const ScreenFit& fit,
                               int drawableWidth, int drawableHeight,
                               const Texture2D* backdrop) {
  composed_.Bind(drawableWidth, drawableHeight);
  DrawInto(composed_.Id(), game, fit, drawableWidth, drawableHeight, backdrop);
}

void GlScreenComposer::Show(const GlFramebuffer& game, const ScreenFit& fit, int drawableWidth,
                            int drawableHeight, const Texture2D* backdrop) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawInto(0, game, fit, drawableWidth, drawableHeight, backdrop);
}

// `target` is bound for drawing when this is called.
void GlScreenComposer::DrawInto(GLuint target, const GlFramebuffer& game, const ScreenFit& fit,
                                int drawableWidth, int drawableHeight,
                                const Texture2D* backdrop) {
  // When the game covers the whole area there is no surround to paint, so the clear or backdrop
  // blit is saved.
  if (!fit.Fills(drawableWidth, drawableHeight)) {
    if (backdrop) {
      DrawBackdrop(target, *backdrop, drawableWidth, drawableHeight);
    } else {
      // The clear acts on the bound draw framebuffer, which is why the target must be bound
      // beforehand.
      gl_.ClearColor(kPlain.r, kPlain.g, kPlain.b, kPlain.a);
      gl_.Clear(GL_COLOR_BUFFER_BIT);
    }
  }
  game.BlitInto(target, fit.x, fit.y, fit.width, fit.height);
}

// Scaled to cover the whole area at the picture's own shape, cut evenly where it overhangs.
void GlScreenComposer::DrawBackdrop(GLuint target, const Texture2D& picture, int width,
                                    int height) {
  const GLuint texture = textures_.Get(picture);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, picture_);
  gl_.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  const Rect source = ScreenFit::Cover(picture.Width(), picture.Height(), width, height);
  // Blits take whole pixels, so the edges are rounded to the nearest one: 12.6 becomes 13.
  const auto at = [](float value) { return static_cast<GLint>(std::lround(value)); };
  gl_.BlitFramebuffer(at(source.XMin()), at(source.YMin()), at(source.XMax()), at(source.YMax()),
                      0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  // Resets both the read and the draw binding, so `target` is no longer bound on return; DrawInto
  // passes it to BlitInto by name.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Engine
