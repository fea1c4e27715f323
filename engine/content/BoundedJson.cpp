#include "engine/content/BoundedJson.h"

#include <memory>
#include <utility>

#include "engine/content/JsonBuilder.h"

namespace Engine {

namespace {

struct TooBig {};

// Appends to a string and refuses to grow it past its limit.
class LimitedOutput final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  LimitedOutput(std::string& text, std::size_t limit) : text_(text), limit_(limit) {}
  void write_character(char c) override { write_characters(&c, 1); }
  void write_characters(const char* s, std::size_t length) override {
    // The text never outgrows the limit, so this subtraction cannot wrap, while adding `length` to
    // the size could. With a limit of 10 and 8 bytes held, a piece of 2 fits and one of 3 throws.
    if (length > limit_ - text_.size()) throw TooBig{};
    text_.append(s, length);
  }

 private:
  std::string& text_;
  std::size_t limit_;
};

}  // namespace

std::string BoundedJson::Refusal::ToString() const {
  return where.empty() ? why : where + ": " + why;
}

bool BoundedJson::Parse(const std::string& text, nlohmann::json& json, Refusal& refusal,
                        std::size_t maxString) {
  nlohmann::json read;
  JsonBuilder builder(read, kMaxDepth, maxString);
  // The parser walks the text without recursing and hands each value to the builder, which
  // stops it at the first value past a bound; it throws nothing then.
  if (!nlohmann::json::sax_parse(text, &builder)) {
    refusal = Refusal{builder.Where(), builder.Why()};
    return false;
  }
  json = std::move(read);
  return true;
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
    // Pieces that fitted before the limit was hit are still in the text.
    text.clear();
    return false;
  }
}

}  // namespace Engine
