#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// Builds a JSON value from the parser's events as they come, each value put in its place once
// and never looked at again, so that reading costs what the text does. It stops the parser at
// the first thing past its bounds: a value nested deeper than `maxDepth` (the top value is at
// depth 1), a string or key longer than `maxString` bytes, or a key an object already holds.
class JsonBuilder {
 public:
  using json = nlohmann::json;

  JsonBuilder(json& root, int maxDepth, std::size_t maxString)
      : root_(root), maxDepth_(maxDepth), maxString_(maxString) {}

  // Where the value that stopped the parser is (a JSON pointer; empty for the text as a
  // whole), and what is wrong with it.
  const std::string& Where() const { return where_; }
  const std::string& Why() const { return why_; }

  // The parser's events.
  bool null() { return Place(nullptr) != nullptr; }
  bool boolean(bool value) { return Place(value) != nullptr; }
  bool number_integer(json::number_integer_t value) { return Place(value) != nullptr; }
  bool number_unsigned(json::number_unsigned_t value) { return Place(value) != nullptr; }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return Place(value) != nullptr;
  }
  bool string(json::string_t& value);
  bool binary(json::binary_t&) { return Stop("it holds binary data, which JSON text cannot"); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool key(json::string_t& key);
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_array() { return Close(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    if constexpr (std::is_same_v<Exception, json::out_of_range>) {
      return Stop(std::string("it holds a number out of range: ") + error.what());
    } else {
      return Stop(std::string("it is not valid JSON: ") + error.what());
    }
  }

 private:
  // An array or object being filled, and in an object its last key and the place it made.
  struct Container {
    json* value;
    const std::string* key;
    json* slot;
  };

  // Puts `value` where the parser is: the root, the array's end or the last key's place.
  // Null when it is nested too deep.
  json* Place(json&& value);
  bool Open(json&& empty);
  bool Close();
  bool Stop(std::string why);
  bool TooLong(const std::string& text);
  // The JSON pointer of where the parser is inside the open containers, then `last`.
  std::string PathTo(const std::string& last) const;

  json& root_;
  const int maxDepth_;
  const std::size_t maxString_;
  std::vector<Container> open_;
  std::string where_;
  std::string why_;
};

}  // namespace Engine
