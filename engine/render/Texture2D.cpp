#include "engine/render/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentStore.h"
#include "engine/content/ReadContext.h"
#include "engine/core/World.h"

#include "engine/core/ThirdPartyBegin.h"
// Private to this file, so another user of the library cannot clash with it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include "engine/core/ThirdPartyEnd.h"

namespace Engine {

namespace {

uint8_t ToByte(float component) {
  const float clamped = std::isnan(component) ? 0.0f : std::clamp(component, 0.0f, 1.0f);
  return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}

using Rgba = std::array<uint8_t, 4>;

Rgba ToBytes(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Lets unique_ptr give the decoded image back through stb's own free function, also when
// allocating the pixel vector throws.
struct StbFree {
  void operator()(stbi_uc* data) const { stbi_image_free(data); }
};

}  // namespace

void Texture2D::ReadNamedFiles(ReadContext& context) {
  std::optional<ReadContext::Scope> scope;
  if (!file_.empty()) scope.emplace(context, "file");
  try {
    // The pixels are counted against the content's budget before they are decoded or made.
    if (ContentStore::ClaimMemory(OwningWorld(), PlannedBytes(), context)) return Make();
  } catch (const std::exception& error) {
    context.Error(error.what());
  }
  MakeMissing();
}

uint64_t Texture2D::PlannedBytes() const {
  int width = width_;
  int height = height_;
  if (!file_.empty()) {
    int channels = 0;
    const std::string name = ContentStore::FilePath(OwningWorld(), file_).string();
    if (!stbi_info(name.c_str(), &width, &height, &channels)) return 0;
  }
  // A size out of range is refused when the pixels are made.
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) return 0;
  return uint64_t{4} * static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
}

// A named file wins over the pattern fields. After loading, width_ and height_ hold the PNG's
// size, not the content's.
void Texture2D::Make() {
  if (!file_.empty()) return LoadPng(ContentStore::FilePath(OwningWorld(), file_));
  Generate(pattern_, width_, height_, color_, secondColor_, cellSize_);
}

void Texture2D::LoadPng(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::string name = path.string();
  // The size is checked from the header, before a huge image is decoded.
  if (stbi_info(name.c_str(), &width, &height, &channels) &&
      (width > kMaxSize || height > kMaxSize)) {
    throw std::runtime_error("the PNG file \"" + name + "\" is larger than " +
                             std::to_string(kMaxSize) + " pixels");
  }
  // The last argument asks for four channels whatever the file holds, so a row is always width * 4
  // bytes. A header that stbi_info could not read also ends up here, where the failure is
  // reported.
  std::unique_ptr<stbi_uc, StbFree> data(stbi_load(name.c_str(), &width, &height, &channels, 4));
  if (!data) {
    throw std::runtime_error("cannot read the PNG file \"" + name + "\": " + stbi_failure_reason());
  }
  // The file's rows run from the top; ours from the bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With a height of 4, our row 0 copies the file's row 3 and our row 3 its row 0.
    std::copy_n(data.get() + row * static_cast<size_t>(height - 1 - y), row,
                pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  ++revision_;
}

void Texture2D::Generate(TexturePattern pattern, int width, int height, const Color& color,
                         const Color& secondColor, int cellSize) {
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
    throw std::invalid_argument("Texture2D::Generate(): width and height must be from 1 to " +
                                std::to_string(kMaxSize));
  }
  if (cellSize < 1)
    throw std::invalid_argument("Texture2D::Generate(): cellSize must be at least 1");
  // Each colour is turned into bytes once (once a row for a gradient), not once a pixel: a
  // large texture is made in a few milliseconds.
  const Rgba first = ToBytes(color);
  const Rgba second = ToBytes(secondColor);
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  auto out = pixels.begin();
  for (int y = 0; y < height; ++y) {
    // Pixel centres, so the first and last rows sit half a pixel in from either colour.
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
    // For a gradient of height 4, t runs 0.125, 0.375, 0.625, 0.875 from the bottom row up, moving
    // from color towards secondColor.
    const Rgba row =
        pattern == TexturePattern::Gradient ? ToBytes(Mix(color, secondColor, t)) : first;
    for (int x = 0; x < width; ++x) {
      // Cells alternate by the parity of their column plus row. With cellSize 8, pixel (8, 0) is
      // in cell (1, 0), sum 1, and takes the second colour; (8, 8) has sum 2 and takes the first.
      const bool odd = pattern == TexturePattern::Checker && (x / cellSize + y / cellSize) % 2 != 0;
      const Rgba& pixel = odd ? second : row;
      out = std::copy(pixel.begin(), pixel.end(), out);
    }
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  ++revision_;
}

void Texture2D::MakeMissing() {
  width_ = 1;
  height_ = 1;
  // A new vector, so that the memory of what was there is given back.
  pixels_ = std::vector<uint8_t>{255, 0, 255, 255};
  ++revision_;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("Texture2D::GetPixel(): (" + std::to_string(x) + ", " +
                            std::to_string(y) + ") is outside the texture");
  }
  // Four bytes a pixel, row by row: in a texture 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9 and starts
  // at byte 36.
  const size_t at =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
          pixels_[at + 3] / 255.0f};
}

void Texture2D::Reflect(ClassBuilder<Texture2D>& c) {
  c.Field("file", &Texture2D::file_)
      .Field("pattern", &Texture2D::pattern_)
      .Field("width", &Texture2D::width_)
      .Field("height", &Texture2D::height_)
      .Field("color", &Texture2D::color_)
      .Field("secondColor", &Texture2D::secondColor_)
      .Field("cellSize", &Texture2D::cellSize_);
}

}  // namespace Engine
