#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/TexturePattern.h"

namespace Engine {

template <class T>
class ClassBuilder;

// An image asset of 8-bit RGBA pixels, row 0 at the bottom. Content either names a PNG file
// relative to the content folder ({"type": "Texture2D", "name": "Label", "file":
// "textures/label.png"}) or describes a pattern and a size ({"pattern": "Checker", "width":
// 64, "height": 64, "color": ..., "secondColor": ..., "cellSize": 8}). A texture that cannot
// be made is a content problem and becomes a single magenta pixel, which shows where it is
// used. Content keeps within kMaxSize pixels a side, and its pixels count against the
// content's memory budget (ContentStore::kMaxContentBytes) before they are made.
class Texture2D : public Asset {
 public:
  using Super = Asset;
  static constexpr int kMaxSize = 4096;

  void ReadNamedFiles(ReadContext& context) override;

  // Replaces the pixels with those of a PNG file; std::runtime_error (and the texture
  // unchanged) when it cannot be read.
  void LoadPng(const std::filesystem::path& path);
  // Replaces the pixels with a pattern; std::invalid_argument for sizes outside 1..kMaxSize
  // or a cell size below 1.
  void Generate(TexturePattern pattern, int width, int height, const Color& color,
                const Color& secondColor, int cellSize = 8);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Four bytes per pixel (r, g, b, a), row after row from the bottom.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Counts the changes of the pixels, so that a copy elsewhere (on the GPU) knows when it is
  // out of date.
  int32_t Revision() const { return revision_; }
  // The pixel at column x, row y from the bottom; std::out_of_range outside the image.
  Color GetPixel(int x, int y) const;

  static void Reflect(ClassBuilder<Texture2D>& c);

 private:
  // The file's pixels or the pattern's; std::exception on a problem.
  void Make();
  // The bytes of pixels Make would hold, from the file's header or the pattern's size (0 when
  // Make will refuse them); std::runtime_error for a file outside the content folder.
  uint64_t PlannedBytes() const;
  void MakeMissing();

  std::string file_;
  TexturePattern pattern_ = TexturePattern::Solid;
  int width_ = 1;
  int height_ = 1;
  Color color_ = Color::White();
  Color secondColor_ = Color::Black();
  int cellSize_ = 8;
  std::vector<uint8_t> pixels_{255, 255, 255, 255};
  int32_t revision_ = 0;
};

}  // namespace Engine
