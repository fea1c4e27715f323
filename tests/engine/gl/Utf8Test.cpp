#include "engine/gl/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

TEST(Utf8Test, ReadsCodePointsAndSurvivesMalformedInput) {
  struct Case {
    std::string text;
    std::vector<uint32_t> codes;
  };
  const uint32_t bad = Utf8::kReplacement;
  const Case cases[] = {
      {"Ab", {'A', 'b'}},
      {"\xC3\xA9", {0xE9}},                        // é
      {"\xE2\x80\xA6", {0x2026}},                  // …
      {"\xF0\x9F\x90\xB8", {0x1F438}},             // a frog
      {"\x80z", {bad, 'z'}},                       // a lone continuation byte
      {"\xC3", {bad}},                             // cut short at the end
      {"\xE2\x80z", {bad, bad, 'z'}},              // cut short before another letter
      {"\xC0\xAF", {bad, bad}},                    // overlong
      {"\xED\xA0\x80", {bad, bad, bad}},           // a surrogate
      {"\xF5\x80\x80\x80", {bad, bad, bad, bad}},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> read;
    for (size_t at = 0; at < c.text.size();)
      read.push_back(Utf8::Next(c.text, at));
    EXPECT_EQ(read, c.codes) << c.text;
  }
}

}  // namespace
}  // namespace Engine
