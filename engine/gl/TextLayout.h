#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/gl/GlApi.h"
#include "engine/ui/TextAlignment.h"

namespace Engine {

class FontAtlas;
class SpriteBatch;

// Lays a UTF-8 text out in a rectangle (in the batch's units, y up) and hands its glyphs to a
// sprite batch: lines break at '\n' and, where a line would leave the rectangle, at the last
// space, so words stay whole; letters are kerned as the font says. A text that still does not
// fit (a word wider than the rectangle, or more lines than it is tall) is drawn smaller until
// it does, never cut. The block of lines is aligned as asked. Only the first `visible` code
// points get glyphs (all of them when negative), but the layout is that of the whole text, so a
// text being typed out never re-flows. Its line list is kept for reuse.
//
// Laying out (Prepare) rasterises the glyphs the text needs into the atlas; the caller then
// brings the atlas's pages to the GPU and emits the quads (Emit).
class TextLayout {
 public:
  struct Style {
    float pixelSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    Color color;
    int visible = -1;
    // Glyphs at whole pixels, texel for pixel: for texts drawn in screen pixels.
    bool snap = false;
  };

  // Lays the text out; false when there is nothing to draw.
  bool Prepare(FontAtlas& font, std::string_view text, const Rect& rect, const Style& style);
  void Emit(FontAtlas& font, const std::vector<GLuint>& pageTextures, SpriteBatch& batch);

  // After Prepare: the size the text is drawn at, and its lines' widest and their height.
  float PixelSize() const { return pixelSize_; }
  float Width() const;
  float Height(const FontAtlas& font) const;
  size_t LineCount() const { return lines_.size(); }

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last byte drawn
    float width = 0;
  };
  void BreakLines(const FontAtlas& font, float size, float maxWidth);
  bool Fits(const FontAtlas& font, float& size) const;

  std::vector<Line> lines_;
  std::string_view text_;
  Rect rect_;
  Style style_;
  float pixelSize_ = 0;
  int rasterSize_ = 0;
};

}  // namespace Engine
