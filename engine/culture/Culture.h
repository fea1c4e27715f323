#pragma once

#include <string>
#include <string_view>

#include "engine/culture/PluralCategory.h"

namespace Engine {

// The user's culture: how texts order and which plural form a number takes in the user's
// language. It is the platform's, not a scene's or a world's, so it is process-wide like the
// log sink: chosen once from the user's settings at first use (on the desktop the locale the
// environment names in LC_ALL, LC_COLLATE or LANG; in a browser the page's languages) and
// kept until UseLanguage replaces it. Collation and plural rules of the chosen language are
// made once, when it is chosen. Main thread only.
//
// Languages are BCP 47 tags ("sv", "en-GB", "pt-BR"); "" is the root order, the one
// languages without rules of their own use, and is what a C or POSIX locale gets.
class Culture {
 public:
  // The language in use.
  static const std::string& Language();
  // Uses `language` from now on. A tag that is malformed gets the root order; one the
  // platform has no rules for gets the platform's fallback (the root order on the desktop).
  static void UseLanguage(std::string_view language);
  // Goes back to the user's language.
  static void UseUsersLanguage();
  // The user's language as the platform's settings name it, whatever is in use.
  static std::string UsersLanguage();

  // Negative, zero or positive as UTF-8 text `a` collates before, with or after `b` in the
  // language in use. Distinct texts may collate alike (0); bytes that are no UTF-8 count as
  // the replacement character.
  static int Compare(std::string_view a, std::string_view b);

  // The plural category of `n` in the language in use, and in `language`.
  static PluralCategory Plural(double n);
  // The latter makes that language's rules for the one call.
  static PluralCategory Plural(double n, std::string_view language);

 private:
  // Each platform's side (icu/ on the desktop, intl/ in a browser): the user's language, and
  // making the rules of the one in use.
  static void MakeRules(std::string_view language);
  // The language in use, the user's until another is chosen.
  static std::string& Chosen();
};

}  // namespace Engine
