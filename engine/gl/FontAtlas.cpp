#include "engine/gl/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/gl/StbTruetype.h"

namespace Engine {

namespace {

// Marks text in a shop's dialogue uses beyond Latin-1: dashes, quotes, bullet, ellipsis, euro.
constexpr int kExtraCodes[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                               0x201D, 0x2022, 0x2026, 0x20AC};
constexpr int kExtraCount = static_cast<int>(sizeof(kExtraCodes) / sizeof(kExtraCodes[0]));

FontAtlas::Glyph FromPacked(const stbtt_packedchar& c, float yShift) {
  FontAtlas::Glyph g;
  g.atlasX0 = c.x0;
  g.atlasY0 = c.y0 + yShift;
  g.atlasX1 = c.x1;
  g.atlasY1 = c.y1 + yShift;
  g.offsetX0 = c.xoff;
  g.offsetY0 = c.yoff;
  g.offsetX1 = c.xoff2;
  g.offsetY1 = c.yoff2;
  g.advance = c.xadvance;
  return g;
}

}  // namespace

FontAtlas::FontAtlas(const std::string& fontFile)
    : pixels_(static_cast<size_t>(kSize) * kSize * 4, 0), latin_(256) {
  // White, so that sampled texels tint to the text's colour; the block is opaque.
  for (size_t i = 0; i < pixels_.size(); i += 4)
    pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
  for (int y = 0; y < kWhiteRows; ++y) {
    for (int x = 0; x < kWhiteRows; ++x)
      pixels_[(static_cast<size_t>(y) * kSize + x) * 4 + 3] = 255;
  }
  std::ifstream in(fontFile, std::ios::binary);
  const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  if (font.empty()) {
    problem_ = "cannot read the font file \"" + fontFile + "\"";
  } else if (!Bake(font)) {
    problem_ = "the font file \"" + fontFile + "\" is not a font that can be drawn";
  }
}

bool FontAtlas::Bake(const std::vector<unsigned char>& font) {
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)))
    return false;
  // Glyphs go below the white block's rows, one coverage byte per pixel, then into alpha.
  const int height = kSize - kWhiteRows;
  std::vector<unsigned char> coverage(static_cast<size_t>(kSize) * height, 0);
  std::vector<stbtt_packedchar> ascii(95), latin1(96), extra(kExtraCount);
  stbtt_pack_range ranges[3] = {};
  ranges[0] = {kBakeSize, 32, nullptr, 95, ascii.data(), 0, 0};
  ranges[1] = {kBakeSize, 160, nullptr, 96, latin1.data(), 0, 0};
  ranges[2] = {kBakeSize, 0, const_cast<int*>(kExtraCodes), kExtraCount, extra.data(), 0, 0};
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, coverage.data(), kSize, height, kSize, 1, nullptr)) return false;
  stbtt_PackSetOversampling(&pack, 1, 1);
  const int packed = stbtt_PackFontRanges(&pack, font.data(), 0, ranges, 3);
  stbtt_PackEnd(&pack);
  if (!packed) return false;
  for (size_t i = 0; i < coverage.size(); ++i)
    pixels_[(static_cast<size_t>(kWhiteRows) * kSize + i) * 4 + 3] = coverage[i];
  const auto shift = static_cast<float>(kWhiteRows);
  for (int i = 0; i < 95; ++i)
    latin_[32 + i] = FromPacked(ascii[i], shift);
  for (int i = 0; i < 96; ++i)
    latin_[160 + i] = FromPacked(latin1[i], shift);
  for (int i = 0; i < kExtraCount; ++i) {
    extraCodes_.push_back(static_cast<uint32_t>(kExtraCodes[i]));
    extras_.push_back(FromPacked(extra[i], shift));
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(-descent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;
  return true;
}

const FontAtlas::Glyph* FontAtlas::Find(uint32_t codePoint) const {
  if (!problem_.empty()) return nullptr;
  if (codePoint < latin_.size() && latin_[codePoint].advance > 0) return &latin_[codePoint];
  const auto at = std::lower_bound(extraCodes_.begin(), extraCodes_.end(), codePoint);
  if (at != extraCodes_.end() && *at == codePoint) return &extras_[at - extraCodes_.begin()];
  return &latin_['?'];
}

}  // namespace Engine
