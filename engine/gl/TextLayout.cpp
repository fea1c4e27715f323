/*
 * Breaks a text into lines of byte ranges, shrinks it until it fits, and turns the visible letters
 * into quads. Prepare repeats BreakLines and Fits until a size is settled, then asks the atlas for
 * the glyphs; Emit walks the same lines with the same advances and kerning. Both work on text_, a
 * view, so the caller's characters must stay alive and unchanged from Prepare until Emit is done.
 */
#include "engine/gl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/FontAtlas.h"
#include "engine/gl/SpriteBatch.h"
#include "engine/gl/Utf8.h"

namespace Engine {

namespace {

// Shrinking stops after this many tries, or at the smallest raster size.
constexpr int kFitTries = 12;

}  // namespace

// Measures letter by letter and breaks once the next one would overflow. With letters and spaces
// 10 wide and a maxWidth of 45, "ab cd" overflows at d: the first line becomes bytes 0 to 2 with
// width 20, and the second starts at byte 3 with the 10 of c already counted, then takes d. A
// maxWidth of 0 or less breaks only at '\n'.
void TextLayout::BreakLines(const FontAtlas& font, float size, float maxWidth) {
  lines_.clear();
  const std::string_view text = text_;
  Line line;
  size_t lastSpace = 0;  // byte index of the line's last space, 0 for none yet
  float widthAtSpace = 0, widthAfterSpace = 0;
  uint32_t previous = 0;  // the letter before on the line, kerned with the next; 0 for none
  for (size_t at = 0; at < text.size();) {
    const size_t start = at;
    const uint32_t code = Utf8::Next(text, at);
    if (code == '\n') {
      line.end = start;
      lines_.push_back(line);
      line = Line{at, at, 0};
      lastSpace = 0;
      previous = 0;
      continue;
    }
    float advance = font.Advance(code, size);
    if (previous) advance += font.Kerning(previous, code, size);
    // A space at the very start of a line is no break point, as it would leave an empty line
    // behind.
    if (maxWidth > 0 && line.width + advance > maxWidth && lastSpace > line.begin) {
      // Break at the last space: it ends this line and is drawn on neither.
      lines_.push_back(Line{line.begin, lastSpace, widthAtSpace});
      line = Line{lastSpace + 1, start, line.width - widthAfterSpace};
      lastSpace = 0;
    }
    line.width += advance;
    line.end = at;
    previous = code == ' ' ? 0 : code;
    if (code == ' ') {
      lastSpace = start;
      widthAtSpace = line.width - advance;
      widthAfterSpace = line.width;
    }
  }
  // Pushed even when empty, so there is at least one line, which the line count less one in Fits
  // and Height relies on.
  lines_.push_back(line);
}

float TextLayout::Width() const {
  float widest = 0;
  for (const Line& line : lines_)
    widest = std::max(widest, line.width);
  return widest;
}

float TextLayout::Height(const FontAtlas& font) const {
  // Three lines are two line steps plus one ascent and one descent. Needs a successful Prepare,
  // because the unsigned subtraction wraps when there are no lines.
  return static_cast<float>(lines_.size() - 1) * font.LineHeight(pixelSize_) +
         font.Ascent(pixelSize_) + font.Descent(pixelSize_);
}

// Whether the lines fit the rectangle; if not, `size` becomes the next smaller one to try.
bool TextLayout::Fits(const FontAtlas& font, float& size) const {
  // The tighter side decides: a width of 200 in a rectangle of 100 halves the size. A side of 0 or
  // less sets no limit. The lines must have been broken at this same size; pixelSize_ is not
  // settled yet, so Height cannot be used.
  float ratio = 1.0f;
  const float width = Width();
  const float height = static_cast<float>(lines_.size() - 1) * font.LineHeight(size) +
                       font.Ascent(size) + font.Descent(size);
  if (rect_.width > 0 && width > rect_.width) ratio = rect_.width / width;
  if (rect_.height > 0 && height > rect_.height) ratio = std::min(ratio, rect_.height / height);
  if (ratio >= 1.0f) return true;
  float next = size * ratio;
  // Snapped sizes drop by at least 1 each time, so a ratio just below 1 still makes progress.
  if (style_.snap) next = std::min(std::floor(next), size - 1.0f);
  size = next;
  return false;
}

bool TextLayout::Prepare(FontAtlas& font, std::string_view text, const Rect& rect,
                         const Style& style) {
  text_ = text;
  rect_ = rect;
  style_ = style;
  // Cleared before the early return, so that Emit after a failed Prepare draws nothing.
  lines_.clear();
  if (text.empty() || style.visible == 0 || !(style.pixelSize > 0.0f) || !font.Ready())
    return false;
  float size = style.snap && style.pixelSize <= FontAtlas::kMaxPixelSize
                   ? static_cast<float>(FontAtlas::RasterSize(style.pixelSize))
                   : style.pixelSize;
  for (int tries = 0;; ++tries) {
    BreakLines(font, size, rect.width);
    // Fits overwrites size with the next one to try, so the size these lines were measured at is
    // kept here. It is restored when the loop ends, even if the text still overflows, so that
    // pixelSize_ matches the line widths.
    const float tried = size;
    if (Fits(font, size) || tries + 1 == kFitTries ||
        size < static_cast<float>(FontAtlas::kMinPixelSize)) {
      size = tried;
      break;
    }
  }
  pixelSize_ = size;
  rasterSize_ = FontAtlas::RasterSize(size);
  for (const Line& line : lines_) {
    // Covers letters beyond the visible count too, so they are requested before the caller uploads
    // the pages.
    for (size_t at = line.begin; at < line.end;)
      font.Get(Utf8::Next(text, at), rasterSize_);
  }
  return true;
}

void TextLayout::Emit(FontAtlas& font, const std::vector<GLuint>& pageTextures,
                      SpriteBatch& batch) {
  if (lines_.empty()) return;
  const std::string_view text = text_;
  const float size = pixelSize_;
  // Glyphs are kept at their raster size; one drawn larger than the largest is scaled.
  const float glyphScale = size / static_cast<float>(rasterSize_);
  const auto alignment = static_cast<int>(style_.alignment);
  // The alignment value counts row by row: 5 is row 1, column 2, so middle right.
  const int row = alignment / 3;  // 0 top, 1 middle, 2 bottom
  const int column = alignment % 3;
  const float ascent = font.Ascent(size);
  const float lineHeight = font.LineHeight(size);
  const float blockHeight = Height(font);
  const float top = rect_.y + rect_.height;
  // With y up, a block 60 tall in a rectangle from 0 to 100 has its top at 100, 80 or 60 for the
  // three rows.
  const float blockTop = row == 0   ? top
                         : row == 1 ? top - (rect_.height - blockHeight) * 0.5f
                                    : rect_.y + blockHeight;
  constexpr auto kPage = static_cast<float>(FontAtlas::kPageSize);
  const auto place = [&](float value) { return style_.snap ? std::round(value) : value; };
  // Code points are counted from the start of the text, line breaks and spaces included.
  size_t shown = 0;
  // A code point takes at least one byte, so the byte count is a limit that is never too small.
  const size_t visible = style_.visible < 0 ? text.size() : static_cast<size_t>(style_.visible);
  size_t counted = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // Counts what lies between two lines, the space or '\n' that ended the last one. With "ab cd"
    // broken at the space, a visible count of 3 shows only "ab" and 4 adds the c.
    for (size_t at = counted; at < line.begin;) {
      Utf8::Next(text, at);
      ++shown;
      counted = at;
    }
    float pen = column == 0   ? rect_.x
                : column == 1 ? rect_.x + (rect_.width - line.width) * 0.5f
                              : rect_.x + rect_.width - line.width;
    const float baseline = place(blockTop - ascent - static_cast<float>(i) * lineHeight);
    uint32_t previous = 0;
    for (size_t at = line.begin; at < line.end && shown < visible;) {
      const uint32_t code = Utf8::Next(text, at);
      ++shown;
      counted = at;
      if (previous) pen += font.Kerning(previous, code, size);
      previous = code == ' ' ? 0 : code;
      const FontAtlas::Glyph* glyph = font.Get(code, rasterSize_);
      // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors do not
      // add up along the line.
      const float origin = place(pen);
      pen += font.Advance(code, size);
      if (!glyph || glyph->offsetX1 <= glyph->offsetX0) continue;  // a space
      const float x0 = origin + glyph->offsetX0 * glyphScale;
      const float x1 = origin + glyph->offsetX1 * glyphScale;
      // Glyph offsets grow downwards while the batch's y grows upwards, so offsetY1 gives the
      // bottom edge: baseline 100 and offsetY1 5 at scale 1 put it at 95.
      const float y0 = baseline - glyph->offsetY1 * glyphScale;
      const float y1 = baseline - glyph->offsetY0 * glyphScale;
      SpriteQuad quad;
      quad.corners[0] = {x0, y0, 0.0f};
      quad.corners[1] = {x1, y0, 0.0f};
      quad.corners[2] = {x1, y1, 0.0f};
      quad.corners[3] = {x0, y1, 0.0f};
      // The atlas's y runs down as well, so the bottom-left corner takes atlasY1. Dividing by the
      // page size turns texels into 0..1.
      quad.uvMin = {glyph->atlasX0 / kPage, glyph->atlasY1 / kPage};
      quad.uvMax = {glyph->atlasX1 / kPage, glyph->atlasY0 / kPage};
      quad.color = style_.color;
      batch.Add(pageTextures[static_cast<size_t>(glyph->page)], quad);
    }
    if (shown >= visible) return;
  }
}

}  // namespace Engine
