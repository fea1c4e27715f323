#pragma once

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

// JSON to and from storage within fixed bounds, so that whatever a file holds, reading it
// and writing it back cost at most its size and a fixed nesting depth.
class BoundedJson {
 public:
  // Records nest no deeper than this (the file's top object is depth 1).
  static constexpr int kMaxDepth = 256;

  // Why a text does not read, and where in it.
  struct Refusal {
    std::string where;  // a JSON pointer; empty for the text as a whole
    std::string why;

    // "where: why", or only why when it is about the text as a whole.
    std::string ToString() const;
  };

  // Parses `text` into `json`, in time and memory linear in its size; false with `refusal`
  // set (and `json` untouched) when it is not JSON, nests deeper than kMaxDepth, holds a
  // number that does not fit a double, a string (value or key) longer than `maxString` bytes,
  // or an object with the same key twice.
  static bool Parse(const std::string& text, nlohmann::json& json, Refusal& refusal,
                    std::size_t maxString = std::numeric_limits<std::size_t>::max());
  // Writes `json` compactly into `text`, stopping as soon as it would pass `limit` bytes:
  // false then, with `text` cleared. Invalid UTF-8 in strings is replaced, never thrown.
  static bool Write(const nlohmann::json& json, std::size_t limit, std::string& text);
};

}  // namespace Engine
