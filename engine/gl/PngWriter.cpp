/*
 * Checks that the pixel buffer matches the stated size, then has stb encode and write it.
 */
#include "engine/gl/PngWriter.h"

#include <stdexcept>

#include <stb/stb_image_write.h>

namespace Engine {

void PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba) {
  // Widened before multiplying, so that large sizes do not overflow int.
  if (width < 1 || height < 1 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw std::runtime_error("PngWriter::Write(): the pixels do not make a " +
                             std::to_string(width) + "x" + std::to_string(height) + " image");
  // The last argument is the row stride in bytes.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("cannot write the PNG file \"" + path + "\"");
}

}  // namespace Engine
