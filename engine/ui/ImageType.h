#pragma once

#include <cstdint>

namespace Engine {

// How an Image covers its rectangle: all of it, or the part its fill amount gives.
enum class ImageType : int32_t { Simple = 0, Filled = 1 };

}  // namespace Engine
