/*
 * Turns a font file into glyph pictures packed in atlas pages. The constructor makes page 0, then
 * loads the font or records a problem, and without a usable font the measuring calls return zero
 * and Get returns null. Get looks in the glyph map first; for a new key it measures the glyph, has
 * Place reserve a box, writes the coverage into that page's alpha and marks the page changed.
 * MarkDrawn clears those marks.
 */
#include "engine/gl/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/gl/StbTruetype.h"

namespace Engine {

// The font info points into the file's bytes rather than copying them, so `file` must stay
// unaltered for as long as `info` is used.
struct FontAtlas::Face {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
  float unitsPerPixel = 1;  // font units per pixel of size
};

namespace {

uint64_t GlyphKey(uint32_t codePoint, int rasterSize) {
  // The size takes the low 16 bits, which kMaxPixelSize (160) fits: 'A' (65) at size 20 gives 65 *
  // 65536 + 20 = 4259860.
  return (static_cast<uint64_t>(codePoint) << 16) | static_cast<uint64_t>(rasterSize);
}

}  // namespace

FontAtlas::FontAtlas(const std::string& fontFile) : face_(std::make_unique<Face>()) {
  AddPage();
  // The white block is opaque, so that untextured quads draw in their colour.
  std::vector<uint8_t>& pixels = pages_[0].pixels;
  for (int y = 0; y < kWhiteRows; ++y) {
    for (int x = 0; x < kWhiteRows; ++x)
      pixels[(static_cast<size_t>(y) * kPageSize + x) * 4 + 3] = 255;
  }
  // The first shelf starts at row 5, below the white block, so no glyph overwrites it.
  shelfY_ = kWhiteRows + kPadding;
  std::ifstream in(fontFile, std::ios::binary);
  face_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const unsigned char* data = face_->file.data();
  if (face_->file.empty()) {
    problem_ = "cannot read the font file \"" + fontFile + "\"";
  } else if (stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
             !stbtt_InitFont(&face_->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    problem_ = "the font file \"" + fontFile + "\" is not a font that can be drawn";
  }
  if (!problem_.empty()) return;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&face_->info, 1.0f);
  ascent_ = static_cast<float>(ascent) * scale;
  // The font's descent is negative below the baseline, so it is negated here and subtracted below.
  // With ascent 1600, descent -400 and gap 200, the scale is 1/2000, giving 0.8, 0.2 and a line
  // height of 1.1.
  descent_ = static_cast<float>(-descent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
  face_->unitsPerPixel = scale;
  glyphs_.reserve(1024);
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::AddPage() {
  Page page;
  // White, so that sampled texels tint to the text's colour; coverage goes into alpha.
  page.pixels.assign(static_cast<size_t>(kPageSize) * kPageSize * 4, 255);
  for (size_t i = 3; i < page.pixels.size(); i += 4)
    page.pixels[i] = 0;
  pages_.push_back(std::move(page));
}

int FontAtlas::GlyphIndex(uint32_t codePoint) const {
  if (!Ready()) return 0;
  const int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint));
  return index > 0 ? index : stbtt_FindGlyphIndex(&face_->info, '?');
}

bool FontAtlas::Has(uint32_t codePoint) const {
  return Ready() && stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)) > 0;
}

int FontAtlas::RasterSize(float pixelSize) {
  // Written as a negation so that NaN also takes this branch and never reaches lround.
  if (!(pixelSize > 0.0f)) return kMinPixelSize;
  return static_cast<int>(std::clamp(std::lround(pixelSize), static_cast<long>(kMinPixelSize),
                                     static_cast<long>(kMaxPixelSize)));
}

float FontAtlas::Advance(uint32_t codePoint, float pixelSize) const {
  if (!Ready()) return 0.0f;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, GlyphIndex(codePoint), &advance, &bearing);
  return static_cast<float>(advance) * face_->unitsPerPixel * pixelSize;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right, float pixelSize) const {
  if (!Ready()) return 0.0f;
  const int kern = stbtt_GetGlyphKernAdvance(&face_->info, GlyphIndex(left), GlyphIndex(right));
  return static_cast<float>(kern) * face_->unitsPerPixel * pixelSize;
}

const FontAtlas::Glyph* FontAtlas::Get(uint32_t codePoint, int rasterSize) {
  if (!Ready() || rasterSize < kMinPixelSize || rasterSize > kMaxPixelSize) return nullptr;
  const uint64_t key = GlyphKey(codePoint, rasterSize);
  // The key holds the code point, not the font's glyph index, so each missing character gets its
  // own copy of '?'.
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
  const int index = GlyphIndex(codePoint);
  const float scale = face_->unitsPerPixel * static_cast<float>(rasterSize);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, index, scale, scale, &x0, &y0, &x1, &y1);
  Glyph glyph;
  glyph.offsetX0 = static_cast<float>(x0);
  glyph.offsetY0 = static_cast<float>(y0);
  glyph.offsetX1 = static_cast<float>(x1);
  glyph.offsetY1 = static_cast<float>(y1);
  const int width = x1 - x0, height = y1 - y0;
  int x = 0, y = 0;
  // Place runs only for a box with an area. An empty or oversized one is still stored, with zero
  // width, so it is not measured again.
  if (width > 0 && height > 0 && Place(width, height, glyph.page, x, y)) {
    // Coverage is rasterised into a scratch row block, then put into the page's alpha.
    std::vector<unsigned char> coverage(static_cast<size_t>(width) * height);
    stbtt_MakeGlyphBitmap(&face_->info, coverage.data(), width, height, width, scale, scale,
                          index);
    Page& page = pages_[static_cast<size_t>(glyph.page)];
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column)
        page.pixels[(static_cast<size_t>(y + row) * kPageSize + x + column) * 4 + 3] =
            coverage[static_cast<size_t>(row) * width + column];
    }
    page.changed = true;
    glyph.atlasX0 = static_cast<float>(x);
    glyph.atlasY0 = static_cast<float>(y);
    glyph.atlasX1 = static_cast<float>(x + width);
    glyph.atlasY1 = static_cast<float>(y + height);
  } else {
    glyph.offsetX1 = glyph.offsetX0;  // nothing to draw: a space
  }
  // Map elements do not move on a rehash, so pointers handed out earlier stay valid as glyphs are
  // added.
  return &glyphs_.emplace(key, glyph).first->second;
}

bool FontAtlas::Place(int width, int height, int& page, int& x, int& y) {
  // Checked before any shelf moves, since even a fresh page could not hold such a box.
  if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return false;
  // At shelfX_ 1000 a glyph 30 wide needs 1031 columns, so a new shelf starts below the tallest
  // glyph of this one.
  if (shelfX_ + width + kPadding > kPageSize) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  // Tested after the shelf change, as that may have moved shelfY_ too far down. Earlier pages are
  // not returned to.
  if (shelfY_ + height + kPadding > kPageSize) {
    AddPage();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  page = static_cast<int>(pages_.size()) - 1;
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + kPadding);
  return true;
}

void FontAtlas::MarkDrawn() {
  for (Page& page : pages_)
    page.changed = false;
}

}  // namespace Engine
