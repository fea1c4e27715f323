// A browser's side of Culture: the page's Intl collator and plural rules, kept by
// web/library.js (PotionCulture). Texts cross as UTF-8 bytes with their lengths.
#include <array>
#include <cstddef>
#include <string>

#include "engine/culture/Culture.h"

extern "C" {
size_t potion_culture_users_language(char* buffer, size_t capacity);
void potion_culture_use(const char* language, size_t length);
int potion_culture_compare(const char* a, size_t aLength, const char* b, size_t bLength);
int potion_culture_plural(double n);
int potion_culture_plural_in(double n, const char* language, size_t length);
}

namespace Engine {

namespace {

PluralCategory IntlPluralOf(int index) {
  return index >= static_cast<int>(PluralCategory::Zero) &&
                 index <= static_cast<int>(PluralCategory::Other)
             ? static_cast<PluralCategory>(index)
             : PluralCategory::Other;
}

}  // namespace

std::string Culture::UsersLanguage() {
  std::array<char, 256> language{};
  const size_t length = potion_culture_users_language(language.data(), language.size());
  return std::string(language.data(), length);
}

void Culture::MakeRules(std::string_view language) {
  potion_culture_use(language.data(), language.size());
}

int Culture::Compare(std::string_view a, std::string_view b) {
  Chosen();
  return potion_culture_compare(a.data(), a.size(), b.data(), b.size());
}

PluralCategory Culture::Plural(double n) {
  Chosen();
  return IntlPluralOf(potion_culture_plural(n));
}

PluralCategory Culture::Plural(double n, std::string_view language) {
  return IntlPluralOf(potion_culture_plural_in(n, language.data(), language.size()));
}

}  // namespace Engine

// The page's way to the culture's order, for web/page.test.cjs to hold against Intl
// (exported by web/Web.cmake).
extern "C" int potion_culture_compare_texts(const char* a, const char* b) {
  return Engine::Culture::Compare(a, b);
}
