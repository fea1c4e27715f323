/*
 * Decodes UTF-8 one code point per call and moves `at` past what it read. `at` must be below the
 * text's size; malformed input yields kReplacement and skips one byte, so a caller's loop still
 * advances.
 */
#include "engine/render/gl/Utf8.h"

namespace Engine {

namespace {

bool Continues(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

}  // namespace

uint32_t Utf8::Next(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 1;
  uint32_t code = lead;
  uint32_t least = 0;
  if (lead >= 0xF0u && lead < 0xF5u) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else if (lead >= 0xE0u) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xC2u) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0x80u) {
    ++at;
    return kReplacement;  // a continuation byte or an overlong lead on its own
  }
  if (lead >= 0xF5u || at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!Continues(byte)) {
      ++at;
      return kReplacement;
    }
    code = (code << 6) | (byte & 0x3Fu);
  }
  // `least` turns away overlong forms: E0 80 80 decodes to 0, below 0x800. F4 90 80 80 gives
  // 0x110000, past the last code point.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return code;
}

}  // namespace Engine
