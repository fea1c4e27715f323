/*
 * Runs tables of cases against the one language that Culture keeps for the whole process: how
 * texts sort, which language the environment names and which plural category a number takes. Each
 * case sets the language first, because Compare() and the one-argument Plural() are not told one
 * and go by the language in use.
 */
#include "engine/culture/Culture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ScopedEnv.h"

namespace {

using Engine::Culture;
using Engine::PluralCategory;
using Testing::ScopedEnv;

// Every test leaves the culture the user's again.
class CultureTest : public ::testing::Test {
 protected:
  // Runs after the test body, when the ScopedEnv objects made there are already gone.
  ~CultureTest() override { Culture::UseUsersLanguage(); }
  // Reduces the result to -1, 0 or 1, so that it can be matched with the table and negated
  // whatever its size: 7 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
  static int SignOf(const char* left, const char* right) {
    const int order = Culture::Compare(left, right);
    return (order > 0) - (order < 0);
  }
};

struct CollationCase {
  const char* language;
  const char* left;
  const char* right;
  int order;
};

TEST_F(CultureTest, TextsCollateByTheLanguageInUse) {
  // An earlier difference in kind outweighs a later one: "Résumé" sorts before "resumes" because
  // the extra letter decides before accents and case are looked at.
  const std::vector<CollationCase> cases = {
      // The root order: letters first, then accents, then case (lower first).
      {"", "é", "z", -1},
      {"", "e", "é", -1},
      {"", "é", "f", -1},
      {"", "resume", "résumé", -1},
      {"", "a", "B", -1},
      {"", "B", "c", -1},
      {"", "a", "A", -1},
      {"", "Résumé", "resumes", -1},
      {"", "item2", "item10", 1},  // digits one by one
      {"", "", "", 0},
      {"", "", "a", -1},
      {"", "same", "same", 0},
      {"", "\xff", "\xff", 0},  // not UTF-8: ordered all the same
      // Languages with orders of their own.
      {"en", "ö", "z", -1},
      {"sv", "ö", "z", 1},
      {"sv", "å", "ä", -1},
      {"de", "ö", "z", -1},
      {"cs", "chata", "hrad", 1},  // ch comes after h
      {"en", "chata", "hrad", -1},
      // A language without rules of its own, and a malformed tag, get the root order.
      {"xx", "é", "z", -1},
      {"not a tag!", "ö", "z", -1},
  };
  for (const CollationCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.language + "': " + c.left + " vs " + c.right);
    Culture::UseLanguage(c.language);
    // The tag reads back just as it was given, even when it is malformed or has no rules of its
    // own.
    EXPECT_EQ(Culture::Language(), c.language);
    EXPECT_EQ(SignOf(c.left, c.right), c.order);
    // Swapping the texts must flip the sign, and equal texts must stay at 0.
    EXPECT_EQ(SignOf(c.right, c.left), -c.order);
  }
}

struct EnvironmentCase {
  const char* all;  // LC_ALL, LC_COLLATE and LANG; nullptr unsets
  const char* collate;
  const char* lang;
  const char* language;  // the language they name
};

TEST_F(CultureTest, TheUsersLanguageIsTheCollationLocaleTheEnvironmentNames) {
  // LC_ALL goes before LC_COLLATE, and that before LANG. The first one that is not empty decides
  // even if it names no language: "C" in LC_ALL hides a Swedish LC_COLLATE. The encoding is
  // dropped and the underscore becomes a hyphen, so "pt_BR.ISO-8859-1" gives "pt-BR".
  const std::vector<EnvironmentCase> cases = {
      {nullptr, nullptr, "sv_SE.UTF-8", "sv-SE"},
      {nullptr, "de_DE.UTF-8", "sv_SE.UTF-8", "de-DE"},
      {"fr_FR", "de_DE.UTF-8", "sv_SE.UTF-8", "fr-FR"},
      {"", "", "pt_BR.ISO-8859-1", "pt-BR"},  // empty is as unset
      {"C", "sv_SE.UTF-8", nullptr, ""},      // no language
      {"C.UTF-8", nullptr, "sv_SE.UTF-8", ""},
      {nullptr, "POSIX", "sv_SE.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const EnvironmentCase& c : cases) {
    // An unset variable is shown as "-", since a null pointer must not be appended to a string.
    SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.collate ? c.collate : "-") + " " +
                 (c.lang ? c.lang : "-"));
    // Named objects, so that they last until the end of this pass and still hold when the language
    // is read below.
    const ScopedEnv all("LC_ALL", c.all), collate("LC_COLLATE", c.collate), lang("LANG", c.lang);
    Culture::UseUsersLanguage();
    EXPECT_EQ(Culture::Language(), c.language);
  }
}

struct PluralCase {
  const char* language;
  // Not an integer, because fractions have categories too: 1.5 is Other in English but One in
  // French.
  double n;
  PluralCategory category;
};

TEST_F(CultureTest, NumbersTakeTheirLanguagesPluralCategory) {
  using enum PluralCategory;
  const std::vector<PluralCase> cases = {
      {"en", 1, One},           {"en", 2, Other}, {"en", 0, Other},   {"en", 1.5, Other},
      {"ru", 1, One},           {"ru", 3, Few},   {"ru", 5, Many},    {"ru", 21, One},
      {"ru", 11, Many},         {"ru", 22, Few},  {"ru", 1.5, Other}, {"fr", 0, One},
      {"fr", 1.5, One},         {"fr", 2, Other}, {"ar", 0, Zero},    {"ar", 1, One},
      {"ar", 2, Two},           {"ar", 3, Few},   {"ar", 11, Many},   {"ar", 100, Other},
      {"ja", 1, Other},         {"pl", 22, Few},  {"pl", 25, Many},   {"", 1, Other},
      {"not a tag!", 1, Other},
  };
  for (const PluralCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.language + "': " + std::to_string(c.n));
    // The language in use is still the previous case's here, so the argument has to win over it;
    // below, the language in use must give the same answer.
    EXPECT_EQ(Culture::Plural(c.n, c.language), c.category);
    Culture::UseLanguage(c.language);
    EXPECT_EQ(Culture::Plural(c.n), c.category);
  }
}

}  // namespace
