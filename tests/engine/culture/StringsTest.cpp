/*
 * Checks how a text is found and filled in: by the table of the language in use, by the plural
 * form its count calls for, and by falling back to English and then to the key itself. The tables
 * and the language are static state, so SetUp() installs the tables anew for each test and
 * TearDown() clears them. In between, a test picks a language with UseLanguage() and reads through
 * Text() or Count().
 */
#include "engine/culture/Strings.h"

#include <gtest/gtest.h>

#include "engine/culture/Culture.h"
#include "tests/support/StringEntries.h"

namespace Engine {
namespace {

using ::Testing::FormsEntry;
using ::Testing::TextEntry;

// Tables for "{0} coins" and a plain text in the five shipped languages; German lacks the
// plain text.
class StringsTest : public ::testing::Test {
 protected:
  using C = PluralCategory;
  void SetUp() override {
    std::map<std::string, Strings::Table> tables;
    tables["en"] = {{"{0} coins", FormsEntry({{C::One, "{0} coin"}, {C::Other, "{0} coins"}})},
                    {"Mix!", TextEntry("Mix!")}};
    tables["de"] = {{"{0} coins", FormsEntry({{C::One, "{0} Münze"}, {C::Other, "{0} Münzen"}})}};
    tables["es"] = {{"{0} coins", FormsEntry({{C::One, "{0} moneda"}, {C::Other, "{0} monedas"}})},
                    {"Mix!", TextEntry("¡Mezclar!")}};
    tables["fr"] = {{"{0} coins", FormsEntry({{C::One, "{0} pièce"}, {C::Other, "{0} pièces"}})},
                    {"Mix!", TextEntry("Mélanger !")}};
    // Whole numbers in Russian use One, Few and Many; Other is the form for fractions, which the
    // counts below never reach.
    tables["ru"] = {{"{0} coins", FormsEntry({{C::One, "{0} монета"},
                                              {C::Few, "{0} монеты"},
                                              {C::Many, "{0} монет"},
                                              {C::Other, "{0} монеты"}})},
                    {"Mix!", TextEntry("Смешать!")}};
    Strings::SetTables(std::move(tables));
  }
  // SetUp() does not choose a language, so without this reset a test would start in the one its
  // predecessor chose.
  void TearDown() override {
    Strings::SetTables({});
    Strings::UseLanguage(Strings::kEnglish);
    Culture::UseUsersLanguage();
  }
};

TEST_F(StringsTest, ACountTakesTheFormItsLanguagesPluralRulesGive) {
  struct Case {
    const char* language;
    long long n;
    const char* shown;
  };
  // Zero is singular in French but plural in English. Russian goes by the last digits: 21 takes
  // the form of 1 and 22 that of 2, while 11 takes that of 5.
  const Case cases[] = {
      {"en", 0, "0 coins"},    {"en", 1, "1 coin"},     {"en", 2, "2 coins"},
      {"de", 1, "1 Münze"},    {"de", 7, "7 Münzen"},   {"es", 1, "1 moneda"},
      {"es", 5, "5 monedas"},  {"fr", 0, "0 pièce"},    {"fr", 1, "1 pièce"},
      {"fr", 2, "2 pièces"},   {"ru", 1, "1 монета"},   {"ru", 2, "2 монеты"},
      {"ru", 4, "4 монеты"},   {"ru", 5, "5 монет"},    {"ru", 11, "11 монет"},
      {"ru", 21, "21 монета"}, {"ru", 22, "22 монеты"}, {"ru", 25, "25 монет"},
  };
  for (const Case& c : cases) {
    // Stops the test if the language is refused, since the texts would then be read in English.
    ASSERT_TRUE(Strings::UseLanguage(c.language));
    EXPECT_EQ(Strings::Count("{0} coins", c.n), c.shown) << c.language << " " << c.n;
  }
}

TEST_F(StringsTest, ATagIsServedByItsLanguageAndAnUnservedOneReadsInEnglish) {
  EXPECT_TRUE(Strings::UseLanguage("fr-CA"));
  EXPECT_EQ(Strings::Language(), "fr");
  EXPECT_EQ(Strings::Text("Mix!"), "Mélanger !");
  EXPECT_TRUE(Strings::UseLanguage("RU"));
  EXPECT_EQ(Strings::Language(), "ru");
  // A refusal still changes the language: it goes to English and does not stay at the Russian
  // chosen before.
  EXPECT_FALSE(Strings::UseLanguage("ja-JP"));
  EXPECT_EQ(Strings::Language(), "en");
  EXPECT_EQ(Strings::Count("{0} coins", 1), "1 coin");
  // "frr" is a language code of its own, so beginning with "fr" is not enough to be served by
  // French.
  EXPECT_FALSE(Strings::Serves("frr"));
}

TEST_F(StringsTest, AMissingTextReadsInEnglishAndOneNoTableHasReadsAsItIs) {
  ASSERT_TRUE(Strings::UseLanguage("de"));
  EXPECT_EQ(Strings::Text("Mix!"), "Mix!");
  EXPECT_EQ(Strings::Text("12/20"), "12/20");
  // Lists the keys that are missing, not their translations.
  EXPECT_EQ(Strings::MissingIn("de"), std::vector<std::string>{"Mix!"});
  EXPECT_TRUE(Strings::MissingIn("ru").empty());
}

TEST_F(StringsTest, ChangingTheLanguageIsCountedSoShownTextsAreMadeAgain) {
  const uint32_t before = Strings::Generation();
  Strings::UseLanguage("es");
  // Only a difference counts, not its size or direction.
  EXPECT_NE(Strings::Generation(), before);
}

TEST_F(StringsTest, FormatsFillOnlyTheArgumentsTheyAreGiven) {
  EXPECT_EQ(Strings::Fill("Day {0} of {1}", {"3", "20"}), "Day 3 of 20");
  EXPECT_EQ(Strings::Fill("{1}{0}", {"a", "b"}), "ba");
  // Stays as it was: there is no third argument, "x" is not a number and the last brace is never
  // closed.
  EXPECT_EQ(Strings::Fill("{2} {x} {", {"a"}), "{2} {x} {");
}

}  // namespace
}  // namespace Engine
