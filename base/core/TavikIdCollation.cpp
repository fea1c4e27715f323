/*
 * Orders texts by a locale's collation when one is held, otherwise by a case-blind comparison.
 * Chosen keeps that optional locale for the whole process: Compare reads it on each call and Use
 * replaces it. CollatingLocale screens the initial choice, turning byte-ordering and unknown
 * locales into nullopt.
 */
#include "base/core/TavikIdCollation.h"

#include <stdexcept>

namespace Tavik::Base {

namespace {

// The collation part of a locale name: a mixed locale is named
// "LC_CTYPE=...;LC_COLLATE=...;...", a plain one by its single name.
std::string CollationName(const std::string& name) {
  const std::string key = "LC_COLLATE=";
  const size_t at = name.find(key);
  if (at == std::string::npos) return name;
  const size_t from = at + key.size();
  // For "LC_CTYPE=C;LC_COLLATE=de_DE;LC_TIME=C" at is 11 and from is 22, which gives "de_DE". With
  // no later ';' the count is huge and substr stops at the end.
  return name.substr(from, name.find(';', from) - from);
}

bool CollatesByBytes(const std::string& collation) {
  // rfind from position 0 can match only at the start, so this is a prefix test that "C.UTF-8"
  // passes.
  return collation == "C" || collation == "POSIX" || collation.rfind("C.", 0) == 0;
}

int Sign(int value) {
  return (value > 0) - (value < 0);
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<std::locale>& TavikIdCollation::Chosen() {
  static std::optional<std::locale> chosen = CollatingLocale("");
  return chosen;
}

std::optional<std::locale> TavikIdCollation::CollatingLocale(const std::string& name) {
  try {
    std::locale locale(name.c_str());
    if (CollatesByBytes(CollationName(locale.name()))) return std::nullopt;
    return locale;
  } catch (const std::runtime_error&) {
    return std::nullopt;  // a locale the system does not have
  }
}

int TavikIdCollation::CompareWithoutLocale(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const char left = Lower(a[i]), right = Lower(b[i]);
    // Compared as unsigned so that bytes above 127 sort after ASCII even where char is signed.
    if (left != right)
      return static_cast<unsigned char>(left) < static_cast<unsigned char>(right) ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Reached when the texts differ in ASCII case at most: "Ab" against "ab" gives -1, as 'A' (65)
  // is below 'a' (97).
  return Sign(a.compare(b));
}

int TavikIdCollation::Compare(const std::string& a, const std::string& b) {
  const std::optional<std::locale>& locale = Chosen();
  if (!locale) return CompareWithoutLocale(a, b);
  const auto& collate = std::use_facet<std::collate<char>>(*locale);
  return collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

void TavikIdCollation::Use(std::optional<std::locale> locale) {
  Chosen() = std::move(locale);
}

}  // namespace Tavik::Base
