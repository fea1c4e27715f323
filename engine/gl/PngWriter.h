#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Writes RGBA pixels (rows from the top) as a PNG file.
class PngWriter {
 public:
  // std::runtime_error when the file cannot be written or the pixels do not fill the size.
  static void Write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgba);
};

}  // namespace Engine
