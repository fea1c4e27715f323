#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The CRC-32 of IEEE 802.3 (as zip and PNG use it): catches a recording cut short, a changed
// byte or a swapped line. It is no signature: anyone can write a matching one.
class Crc32 {
 public:
  // The checksum of `bytes` following on from `crc`, the checksum of what came before them.
  static uint32_t Of(std::string_view bytes, uint32_t crc = 0);
};

}  // namespace Engine
