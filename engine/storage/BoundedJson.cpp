#include "engine/storage/BoundedJson.h"

#include <memory>

namespace Engine {

namespace {

struct TooDeep {};
struct TooBig {};

// Appends to a string and refuses to grow it past its limit.
class LimitedOutput final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  LimitedOutput(std::string& text, std::size_t limit) : text_(text), limit_(limit) {}
  void write_character(char c) override { write_characters(&c, 1); }
  void write_characters(const char* s, std::size_t length) override {
    if (length > limit_ - text_.size()) throw TooBig{};
    text_.append(s, length);
  }

 private:
  std::string& text_;
  std::size_t limit_;
};

}  // namespace

bool BoundedJson::Parse(const std::string& text, nlohmann::json& json, std::string& reason) {
  // The parser walks the text without recursing; the callback stops it at the depth limit,
  // before a value too deep for the recursive writer (and destructor) is ever built.
  const auto depthLimit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) throw TooDeep{};
    return true;
  };
  try {
    json = nlohmann::json::parse(text, depthLimit);
    return true;
  } catch (const TooDeep&) {
    reason = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
  } catch (const nlohmann::json::exception& error) {
    // Not JSON, or a number out of range such as 1e400.
    reason = std::string("it is not valid JSON: ") + error.what();
  }
  return false;
}

bool BoundedJson::Write(const nlohmann::json& json, std::size_t limit, std::string& text) {
  text.clear();
  auto output = std::make_shared<LimitedOutput>(text, limit);
  nlohmann::detail::serializer<nlohmann::json> serializer(output, ' ',
                                                          nlohmann::json::error_handler_t::replace);
  try {
    serializer.dump(json, false, false, 0);
    return true;
  } catch (const TooBig&) {
    text.clear();
    return false;
  }
}

}  // namespace Engine
