#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The names of an enumeration's values, read from the compiler's own spelling of each value
// as a template argument, so they are written once, in the enumeration. Values from 0 to
// kEnumScanLimit - 1 are found; a value named "Count" marks the end and is left out.
inline constexpr int kEnumScanLimit = 128;

namespace EnumNamesDetail {

template <auto V>
constexpr std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

// "... [with auto V = Engine::Ease::OutQuad; ...]" (g++) or "... [V = Engine::Ease::OutQuad]"
// (clang) names the value "OutQuad"; "(Engine::Ease)7" is a number with no name. Scopes may
// hold parentheses too: "(anonymous namespace)::Mood::Calm".
constexpr std::string_view ValueName(std::string_view signature) {
  constexpr std::string_view kMarker = "V = ";
  const size_t start = signature.find(kMarker) + kMarker.size();
  const std::string_view text =
      signature.substr(start, signature.find_first_of(";]", start) - start);
  const size_t close = text.rfind(')');
  const bool number =
      close != std::string_view::npos && close + 1 < text.size() &&
      text.substr(close + 1).find_first_not_of("-0123456789") == std::string_view::npos;
  if (text.empty() || number) return {};
  const size_t colon = text.rfind("::");
  return colon == std::string_view::npos ? text : text.substr(colon + 2);
}

template <class E, int... I>
std::vector<std::pair<std::string, int64_t>> Collect(std::integer_sequence<int, I...>) {
  std::vector<std::pair<std::string, int64_t>> names;
  const std::string_view found[] = {ValueName(Signature<static_cast<E>(I)>())...};
  for (int i = 0; i < static_cast<int>(sizeof...(I)); ++i) {
    if (found[i] == "Count") break;
    if (!found[i].empty()) names.emplace_back(std::string(found[i]), i);
  }
  return names;
}

}  // namespace EnumNamesDetail

template <class E>
std::vector<std::pair<std::string, int64_t>> EnumNames() {
  static_assert(std::is_enum_v<E>);
  return EnumNamesDetail::Collect<E>(std::make_integer_sequence<int, kEnumScanLimit>{});
}

}  // namespace Engine
