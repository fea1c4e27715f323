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
// sprite batch: lines break at '\n' and, where a line would leave the rectangle, at the last space;
// the block of lines is aligned as asked. Only the first `visible` code points get glyphs (all of
// them when negative), but the layout is that of the whole text, so a text being typed out never
// re-flows. Its line list is kept for reuse.
class TextLayout {
 public:
  struct Style {
    float pixelSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    Color color;
    int visible = -1;
  };

  void Draw(const FontAtlas& font, GLuint atlasTexture, std::string_view text, const Rect& rect,
            const Style& style, SpriteBatch& batch);

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last byte drawn
    float width = 0;
  };
  void BreakLines(const FontAtlas& font, std::string_view text, float scale, float maxWidth);

  std::vector<Line> lines_;
};

}  // namespace Engine
