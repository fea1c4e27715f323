/*
 * Folds bytes into a running 64-bit value by xor and a multiplication that wraps; the order of the
 * bytes matters, but not how calls to Add split them.
 */
#include "engine/replay/Fnv64.h"

#include <cstdio>
#include <cstring>

namespace Engine {

void Fnv64::Add(std::string_view bytes) {
  for (const char byte : bytes) {
    hash_ ^= static_cast<unsigned char>(byte);
    hash_ *= 0x100000001b3u;
  }
}

void Fnv64::AddNumber(uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (value >> (8 * i)) & 0xFFu;
    hash_ *= 0x100000001b3u;
  }
}

// The bits are widened to eight bytes, and 0.0f and -0.0f hash differently.
void Fnv64::AddFloat(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value,
              sizeof bits);  // the bits as they are (std::bit_cast is not everywhere)
  AddNumber(bits);
}

std::string Fnv64::Hex() const {
  return Hex(hash_);
}

std::string Fnv64::Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace Engine
