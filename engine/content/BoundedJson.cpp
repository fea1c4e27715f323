/*
 * Parses and writes JSON within limits by throwing private marker types out of the library's own
 * callback or output adapter. Parse and Write catch them at the boundary and answer false, so the
 * markers never reach a caller.
 */
#include "engine/content/BoundedJson.h"

#include <memory>

namespace Engine {

namespace {

struct TooDeep {};
struct TooBig {};
struct TooLong {};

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

bool BoundedJson::Parse(const std::string& text, nlohmann::json& json, std::string& reason,
                        std::size_t maxString) {
  // The parser walks the text without recursing; the callback stops it at the depth limit,
  // before a value too deep for the recursive writer (and destructor) is ever built.
  const auto limits = [maxString](int depth, nlohmann::json::parse_event_t event,
                                  nlohmann::json& parsed) {
    if (depth > kMaxDepth) throw TooDeep{};
    // A key event hands over the key as a string, so one check covers both. Other values must not
    // reach get_ref, which throws on a type mismatch.
    const bool text = event == nlohmann::json::parse_event_t::key ||
                      (event == nlohmann::json::parse_event_t::value && parsed.is_string());
    if (text && parsed.get_ref<const std::string&>().size() > maxString) throw TooLong{};
    return true;
  };
  try {
    // Assigned only once parsing succeeds, so after a failure `json` still holds its old value.
    json = nlohmann::json::parse(text, limits);
    return true;
  } catch (const TooDeep&) {
    reason = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
  } catch (const TooLong&) {
    // This type derives from the library's general exception, so it has to be caught first.
    reason = "it holds a string longer than " + std::to_string(maxString) + " bytes";
  } catch (const nlohmann::json::out_of_range& error) {
    reason = std::string("it holds a number out of range: ") + error.what();
  } catch (const nlohmann::json::exception& error) {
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
    // Pieces that fitted before the limit was hit are still in the text.
    text.clear();
    return false;
  }
}

}  // namespace Engine
