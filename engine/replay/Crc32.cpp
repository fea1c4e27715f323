/*
 * Computes the checksum one byte at a time, using a table of 256 remainders built at compile time.
 */
#include "engine/replay/Crc32.h"

#include <array>

namespace Engine {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t Crc32::Of(std::string_view bytes, uint32_t crc) {
  // Undoes the final inversion of the previous call, so checksumming a text in pieces gives the
  // same result as in one go.
  crc = ~crc;
  for (const char byte : bytes)
    crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

}  // namespace Engine
