#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The glyphs of one TrueType font rendered once into an RGBA atlas (white, the coverage in
// alpha, row 0 at v = 0) at kBakeSize pixels and scaled for other sizes: printable ASCII,
// Latin-1 and the common typographic marks. A solid white block in a corner lets untextured
// quads share the atlas with text. A font file that cannot be read leaves only that block
// (texts then draw nothing) and reports why through Problem().
class FontAtlas {
 public:
  static constexpr int kSize = 512;
  static constexpr float kBakeSize = 40.0f;

  // One glyph: its box in the atlas (pixels, y down from the atlas's first row), where that
  // box sits from the pen on the baseline (pixels at kBakeSize, y down) and the advance.
  struct Glyph {
    float atlasX0 = 0, atlasY0 = 0, atlasX1 = 0, atlasY1 = 0;
    float offsetX0 = 0, offsetY0 = 0, offsetX1 = 0, offsetY1 = 0;
    float advance = 0;
  };

  explicit FontAtlas(const std::string& fontFile);

  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  const std::string& Problem() const { return problem_; }
  // The glyph of a code point: '?' for one the atlas lacks; nullptr without a font.
  const Glyph* Find(uint32_t codePoint) const;
  // At kBakeSize: from the baseline up to the top of the tallest letters, down to the lowest,
  // and from one line to the next.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineHeight() const { return lineHeight_; }
  // The atlas coordinates (0..1) of the middle of the white block.
  float WhiteU() const { return 1.5f / kSize; }
  float WhiteV() const { return 1.5f / kSize; }

 private:
  static constexpr int kWhiteRows = 4;
  bool Bake(const std::vector<unsigned char>& font);

  std::vector<uint8_t> pixels_;
  std::vector<Glyph> latin_;          // code points 0..255, advance 0: missing
  std::vector<uint32_t> extraCodes_;  // sorted
  std::vector<Glyph> extras_;         // beside extraCodes_
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  std::string problem_;
};

}  // namespace Engine
