#include "engine/gl/Utf8.h"

namespace Engine {

namespace {

bool Continues(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

// How many bytes a sequence with this lead byte has, and the least code point it may hold
// (a smaller one is an overlong form); length 0 for a byte that cannot start a sequence.
struct Lead {
  size_t length;
  uint32_t bits;
  uint32_t least;
};

Lead ReadLead(unsigned char lead) {
  if (lead < 0x80u) return {1, lead, 0};
  if (lead < 0xC2u) return {0, 0, 0};  // a continuation byte, or an overlong two-byte lead
  if (lead < 0xE0u) return {2, lead & 0x1Fu, 0x80};
  if (lead < 0xF0u) return {3, lead & 0x0Fu, 0x800};
  if (lead < 0xF5u) return {4, lead & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

uint32_t Utf8::Next(std::string_view text, size_t& at) {
  const Lead lead = ReadLead(static_cast<unsigned char>(text[at]));
  if (lead.length == 0 || at + lead.length > text.size()) {
    ++at;
    return kReplacement;
  }
  uint32_t code = lead.bits;
  for (size_t i = 1; i < lead.length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!Continues(byte)) {
      ++at;
      return kReplacement;
    }
    code = (code << 6) | (byte & 0x3Fu);
  }
  if (code < lead.least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += lead.length;
  return code;
}

}  // namespace Engine
