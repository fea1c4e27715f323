#include "engine/gl/TextLayout.h"

#include "engine/gl/FontAtlas.h"
#include "engine/gl/SpriteBatch.h"
#include "engine/gl/Utf8.h"

namespace Engine {

namespace {

float Advance(const FontAtlas& font, uint32_t code, float scale) {
  const FontAtlas::Glyph* glyph = font.Find(code);
  return glyph ? glyph->advance * scale : 0.0f;
}

}  // namespace

void TextLayout::BreakLines(const FontAtlas& font, std::string_view text, float scale,
                            float maxWidth) {
  lines_.clear();
  Line line;
  size_t lastSpace = 0;  // byte index of the line's last space, 0 for none yet
  float widthAtSpace = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const uint32_t code = Utf8::Next(text, at);
    if (code == '\n') {
      line.end = start;
      lines_.push_back(line);
      line = Line{at, at, 0};
      lastSpace = 0;
      continue;
    }
    const float advance = Advance(font, code, scale);
    if (maxWidth > 0 && line.width + advance > maxWidth && lastSpace > line.begin) {
      // Break at the last space: it ends this line and is drawn on neither.
      lines_.push_back(Line{line.begin, lastSpace, widthAtSpace});
      line = Line{lastSpace + 1, start, line.width - widthAtSpace - Advance(font, ' ', scale)};
      lastSpace = 0;
    }
    if (code == ' ') {
      lastSpace = start;
      widthAtSpace = line.width;
    }
    line.width += advance;
    line.end = at;
  }
  lines_.push_back(line);
}

void TextLayout::Draw(const FontAtlas& font, GLuint atlasTexture, std::string_view text,
                      const Rect& rect, const Style& style, SpriteBatch& batch) {
  if (text.empty() || style.visible == 0 || !(style.pixelSize > 0.0f)) return;
  const float scale = style.pixelSize / FontAtlas::kBakeSize;
  BreakLines(font, text, scale, rect.width);
  const auto alignment = static_cast<int>(style.alignment);
  const int row = alignment / 3;  // 0 top, 1 middle, 2 bottom
  const int column = alignment % 3;
  const float ascent = font.Ascent() * scale;
  const float lineHeight = font.LineHeight() * scale;
  const float blockHeight =
      static_cast<float>(lines_.size() - 1) * lineHeight + ascent + font.Descent() * scale;
  const float top = rect.y + rect.height;
  const float blockTop = row == 0   ? top
                         : row == 1 ? top - (rect.height - blockHeight) * 0.5f
                                    : rect.y + blockHeight;
  constexpr auto kAtlas = static_cast<float>(FontAtlas::kSize);
  // Code points are counted from the start of the text, line breaks and spaces included.
  size_t shown = 0;
  const size_t visible = style.visible < 0 ? text.size() : static_cast<size_t>(style.visible);
  size_t counted = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    for (size_t at = counted; at < line.begin;) {
      Utf8::Next(text, at);
      ++shown;
      counted = at;
    }
    float pen = column == 0   ? rect.x
                : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                              : rect.x + rect.width - line.width;
    const float baseline = blockTop - ascent - static_cast<float>(i) * lineHeight;
    for (size_t at = line.begin; at < line.end && shown < visible;) {
      const FontAtlas::Glyph* glyph = font.Find(Utf8::Next(text, at));
      ++shown;
      counted = at;
      if (!glyph) continue;
      const float x0 = pen + glyph->offsetX0 * scale, x1 = pen + glyph->offsetX1 * scale;
      const float y0 = baseline - glyph->offsetY1 * scale, y1 = baseline - glyph->offsetY0 * scale;
      pen += glyph->advance * scale;
      if (x1 <= x0) continue;  // a space
      SpriteQuad quad;
      quad.corners[0] = {x0, y0, 0.0f};
      quad.corners[1] = {x1, y0, 0.0f};
      quad.corners[2] = {x1, y1, 0.0f};
      quad.corners[3] = {x0, y1, 0.0f};
      quad.uvMin = {glyph->atlasX0 / kAtlas, glyph->atlasY1 / kAtlas};
      quad.uvMax = {glyph->atlasX1 / kAtlas, glyph->atlasY0 / kAtlas};
      quad.color = style.color;
      batch.Add(atlasTexture, quad);
    }
    if (shown >= visible) return;
  }
}

}  // namespace Engine
