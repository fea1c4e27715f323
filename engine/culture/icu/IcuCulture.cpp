// The desktop's side of Culture: ICU's collator and plural rules.
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/upluralrules.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/culture/Culture.h"

namespace Engine {

namespace {

struct IcuCollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};
struct IcuPluralRulesCloser {
  void operator()(UPluralRules* rules) const { uplrules_close(rules); }
};
using IcuCollator = std::unique_ptr<UCollator, IcuCollatorCloser>;
using IcuPluralRules = std::unique_ptr<UPluralRules, IcuPluralRulesCloser>;

// The rules of the language in use, made when it is chosen. Either is null only when ICU has
// no data at all; texts then order by their bytes and every number is Other.
IcuCollator& UsedCollator() {
  static IcuCollator collator;
  return collator;
}
IcuPluralRules& UsedPluralRules() {
  static IcuPluralRules rules;
  return rules;
}

// ICU's locale id for a BCP 47 tag; "" (the root) for a malformed one.
std::string IcuLocaleOf(std::string_view language) {
  const std::string tag(language);
  std::array<char, ULOC_FULLNAME_CAPACITY> id{};
  UErrorCode status = U_ZERO_ERROR;
  int32_t parsed = 0;
  uloc_forLanguageTag(tag.c_str(), id.data(), static_cast<int32_t>(id.size()), &parsed, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING ||
      parsed != static_cast<int32_t>(tag.size()))
    return "";
  return id.data();
}

// The BCP 47 tag of a POSIX locale name ("sv_SE.UTF-8" gives "sv-SE"); "" for the C and
// POSIX locales, which have no language, and for a name ICU cannot read.
std::string TagOfPosixLocale(const std::string& name) {
  if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return "";
  std::array<char, ULOC_FULLNAME_CAPACITY> id{};
  std::array<char, ULOC_FULLNAME_CAPACITY> tag{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_canonicalize(name.c_str(), id.data(), static_cast<int32_t>(id.size()), &status);
  uloc_toLanguageTag(id.data(), tag.data(), static_cast<int32_t>(tag.size()), false, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return "";
  return tag.data() == std::string_view("und") ? "" : tag.data();
}

PluralCategory IcuPluralOf(const UPluralRules* rules, double n) {
  if (!rules) return PluralCategory::Other;
  std::array<UChar, 8> keyword{};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      uplrules_select(rules, n, keyword.data(), static_cast<int32_t>(keyword.size()), &status);
  if (U_FAILURE(status)) return PluralCategory::Other;
  const std::u16string_view name(keyword.data(), static_cast<size_t>(length));
  if (name == u"zero") return PluralCategory::Zero;
  if (name == u"one") return PluralCategory::One;
  if (name == u"two") return PluralCategory::Two;
  if (name == u"few") return PluralCategory::Few;
  if (name == u"many") return PluralCategory::Many;
  return PluralCategory::Other;
}

IcuPluralRules IcuPluralRulesOf(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  IcuPluralRules rules(uplrules_open(IcuLocaleOf(language).c_str(), &status));
  return U_FAILURE(status) ? nullptr : std::move(rules);
}

int SignOfBytes(std::string_view a, std::string_view b) {
  const int order = a.compare(b);
  return (order > 0) - (order < 0);
}

}  // namespace

// The collation locale: POSIX gives LC_ALL precedence over LC_COLLATE over LANG.
std::string Culture::UsersLanguage() {
  for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return TagOfPosixLocale(value);
  }
  return "";
}

void Culture::MakeRules(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  // A language without a collation of its own gets the root one (a warning, not a failure).
  UsedCollator().reset(ucol_open(IcuLocaleOf(language).c_str(), &status));
  if (U_FAILURE(status)) UsedCollator().reset();
  UsedPluralRules() = IcuPluralRulesOf(language);
}

int Culture::Compare(std::string_view a, std::string_view b) {
  Chosen();
  const UCollator* collator = UsedCollator().get();
  // ICU takes lengths as 32-bit numbers; no id comes near that.
  if (!collator || a.size() > INT32_MAX || b.size() > INT32_MAX) return SignOfBytes(a, b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult order =
      ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                       static_cast<int32_t>(b.size()), &status);
  if (U_FAILURE(status)) return SignOfBytes(a, b);
  return order == UCOL_LESS ? -1 : order == UCOL_GREATER ? 1 : 0;
}

PluralCategory Culture::Plural(double n) {
  Chosen();
  return IcuPluralOf(UsedPluralRules().get(), n);
}

PluralCategory Culture::Plural(double n, std::string_view language) {
  return IcuPluralOf(IcuPluralRulesOf(language).get(), n);
}

}  // namespace Engine
