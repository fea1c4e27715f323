#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// The glyphs of one TrueType font, rasterised when a text first needs them at the pixel size
// it is drawn at, into RGBA atlas pages (white, the coverage in alpha, row 0 at v = 0) that
// are added as they fill and kept for the atlas's life; so a glyph is drawn texel for pixel,
// sharp at any size, and a frame whose glyphs are all in allocates nothing. Sizes above
// kMaxPixelSize are drawn from glyphs at that size, scaled. A solid white block in a corner
// of the first page lets untextured quads share it with text. A font file that cannot be read
// leaves only that block (texts then draw nothing) and reports why through Problem().
class FontAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 160;

  // One glyph at one pixel size: its page and box there (pixels, y down from the page's first
  // row) and where that box sits from the pen on the baseline (pixels, y down).
  struct Glyph {
    int page = 0;
    float atlasX0 = 0, atlasY0 = 0, atlasX1 = 0, atlasY1 = 0;
    float offsetX0 = 0, offsetY0 = 0, offsetX1 = 0, offsetY1 = 0;
  };
  struct Page {
    std::vector<uint8_t> pixels;
    bool changed = true;  // since the last MarkDrawn
  };

  explicit FontAtlas(const std::string& fontFile);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  const std::string& Problem() const { return problem_; }
  bool Ready() const { return problem_.empty(); }

  // Whether the font draws the code point; any it does not is drawn as '?'.
  bool Has(uint32_t codePoint) const;
  // The pixel size glyphs are rasterised at for text drawn at `pixelSize`.
  static int RasterSize(float pixelSize);
  // At `pixelSize`: how far the pen moves over a code point, and the font's kerning between
  // two (negative: closer).
  float Advance(uint32_t codePoint, float pixelSize) const;
  float Kerning(uint32_t left, uint32_t right, float pixelSize) const;
  // At `pixelSize`: from the baseline up to the top of the tallest letters, down to the lowest,
  // and from one line to the next.
  float Ascent(float pixelSize) const { return ascent_ * pixelSize; }
  float Descent(float pixelSize) const { return descent_ * pixelSize; }
  float LineHeight(float pixelSize) const { return lineHeight_ * pixelSize; }

  // The glyph of a code point at a raster size, rasterised when new; nullptr without a font
  // or for a raster size outside kMinPixelSize..kMaxPixelSize.
  const Glyph* Get(uint32_t codePoint, int rasterSize);

  const std::vector<Page>& Pages() const { return pages_; }
  // The drawing has the pages as they are now.
  void MarkDrawn();
  // The atlas coordinates (0..1) of the middle of the white block, on page 0.
  float WhiteU() const { return 1.5f / kPageSize; }
  float WhiteV() const { return 1.5f / kPageSize; }

 private:
  static constexpr int kWhiteRows = 4;
  static constexpr int kPadding = 1;
  struct Face;

  int GlyphIndex(uint32_t codePoint) const;
  void AddPage();
  // A free box of the size in the atlas (shelves, filled left to right, top to bottom).
  bool Place(int width, int height, int& page, int& x, int& y);

  std::unique_ptr<Face> face_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, Glyph> glyphs_;  // by code point and raster size
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0;  // per pixel of size
  std::string problem_;
};

}  // namespace Engine
