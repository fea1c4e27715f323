#pragma once

#include <locale>
#include <optional>
#include <string>

namespace Tavik::Base {

// How typed ids order. With the user's locale (read once, never made the global one, so
// that numbers still print and parse alike everywhere) its collation decides; where the
// user has none — the C or POSIX locale, or a name the system cannot make — letters compare
// without regard to case, ties broken byte by byte, so distinct texts never compare as 0.
class TavikIdCollation {
 public:
  // Negative, zero or positive as `a` comes before, with or after `b`.
  static int Compare(const std::string& a, const std::string& b);
  // The locale `name` stands for ("" for the user's) when it collates on its own terms;
  // nullopt when it is C, POSIX or unknown.
  static std::optional<std::locale> CollatingLocale(const std::string& name);
  // The rule without a locale.
  static int CompareWithoutLocale(const std::string& a, const std::string& b);
  // Makes Compare use `locale` (nullopt: the rule without one) from now on; for tests.
  static void Use(std::optional<std::locale> locale);

 private:
  static std::optional<std::locale>& Chosen();
};

}  // namespace Tavik::Base
