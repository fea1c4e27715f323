#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/TextLayout.h"

namespace Engine {

class Button;
class Canvas;
class FontAtlas;
class GlProgram;
class GlTextureCache;
class Image;
class SpriteBatch;
class TextField;
class World;

// Draws canvases in the UI layer's drawing order and with the rectangles its hit tests use
// (CanvasTree): images with their sprite, colour and fill, texts from the font atlas, both
// tinted by the button on their object; a text's glyphs are rasterised as it needs them and
// the atlas pages they went into are brought to the GPU before they are drawn. What each element draws is kept with it between
// frames (ElementGraphics), so a frame looks no component up. Screen canvases go over everything, in screen
// pixels; each world-space canvas is drawn on its own where its transform puts it, as part
// of the 3D pass (whose depth and blend state the caller sets).
class GlUiPass {
 public:
  // Makes the texture of the font atlas's first page.
  GlUiPass(GlTextureCache& textures, FontAtlas& font, SpriteBatch& batch);

  // The screen canvases of a world; the screen is width x height pixels.
  void DrawScreenCanvases(World& world, const GlProgram& program, int width, int height);
  // One world-space canvas, seen through `viewProjection`. A canvas whose units per pixel
  // are not positive is not drawn, as it takes no pointer either.
  void DrawWorldCanvas(Canvas& canvas, const GlProgram& program, const Matrix4x4& viewProjection);

  // Starts a frame's count of the elements whose graphics had to be looked up again.
  void BeginFrame() { elementReads_ = 0; }
  int ElementReads() const { return elementReads_; }

 private:
  // The canvas's elements in the batch's space, `scale` of its units per canvas unit.
  void DrawElements(Canvas& canvas, float scale, const Button* pressed, bool onScreen);
  void DrawImage(const Image& image, const Rect& shape, const Color& tint);
  void DrawText(const TextField& text, const Rect& shape, float scale, const Color& tint,
                bool onScreen);
  // Makes a texture for each new page of the atlas and uploads the pages that changed.
  void SyncPages();

  GlTextureCache& textures_;
  FontAtlas& font_;
  SpriteBatch& batch_;
  std::vector<GLuint> pages_;
  TextLayout layout_;
  int elementReads_ = 0;
};

}  // namespace Engine
