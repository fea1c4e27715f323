#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// Reads UTF-8 one code point at a time, as the text layer counts letters (one per byte that
// does not continue a sequence). A malformed sequence reads as U+FFFD and moves on by one
// byte, so no input can stop or overrun the walk.
class Utf8 {
 public:
  static constexpr uint32_t kReplacement = 0xFFFD;

  // The code point starting at `at`, moving `at` past it; `at` must be < text.size().
  static uint32_t Next(std::string_view text, size_t& at);
};

}  // namespace Engine
