#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/TextLayout.h"

namespace Engine {

class FontAtlas;
class GlProgram;
class GlTextureCache;
class Image;
class SpriteBatch;
class TextField;
class World;

// Draws the screen canvases of a world over everything else, in the UI layer's drawing order
// and with the rectangles its hit tests use (CanvasTree): images with their sprite, colour and
// fill, texts from the font atlas, both tinted by the button on their object.
class GlUiPass {
 public:
  GlUiPass(GlTextureCache& textures, const FontAtlas& font) : textures_(textures), font_(font) {}

  // `atlas` is the font atlas's texture; the screen is width x height pixels.
  void Draw(World& world, SpriteBatch& batch, const GlProgram& program, GLuint atlas, int width,
            int height);

 private:
  void DrawImage(const Image& image, const Rect& pixels, const Color& tint);
  void DrawText(const TextField& text, const Rect& pixels, float scale, const Color& tint);

  GlTextureCache& textures_;
  const FontAtlas& font_;
  TextLayout layout_;
  SpriteBatch* batch_ = nullptr;  // during Draw
  GLuint atlas_ = 0;
};

}  // namespace Engine
