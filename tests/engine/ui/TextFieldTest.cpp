/*
 * Checks what a text field shows after it is given a key, a format or a made text, and after the
 * language changes. The fixture gives Strings small English, German and Russian tables before a
 * test runs and takes them away afterwards, so expected texts depend on these entries alone. A
 * test sets the field, switches the language where needed and reads Shown().
 */
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"
#include "tests/support/StringEntries.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using ::Testing::FormsEntry;
using ::Testing::TextEntry;

// A day's title with its name, coins against a goal, and a short word, in English, German
// and Russian.
class TextFieldTest : public ::Testing::TestWorld {
 protected:
  using C = PluralCategory;
  void SetUp() override {
    ::Testing::TestWorld::SetUp();
    std::map<std::string, Strings::Table> tables;
    tables["en"] = {{"Day {0}: {1}", TextEntry("Day {0}: {1}")},
                    {"Full Moon", TextEntry("Full Moon")},
                    {"Map", TextEntry("Map")},
                    {"{0} / {1} coins",
                     FormsEntry({{C::One, "{0} / {1} coin"}, {C::Other, "{0} / {1} coins"}})}};
    tables["de"] = {{"Day {0}: {1}", TextEntry("Tag {0}: {1}")},
                    {"Full Moon", TextEntry("Vollmond")},
                    {"Map", TextEntry("Karte")}};
    tables["ru"] = {{"Day {0}: {1}", TextEntry("День {0}: {1}")},
                    {"Full Moon", TextEntry("Полнолуние")},
                    {"{0} / {1} coins", FormsEntry({{C::One, "{0} / {1} монета"},
                                                    {C::Few, "{0} / {1} монеты"},
                                                    {C::Many, "{0} / {1} монет"},
                                                    {C::Other, "{0} / {1} монеты"}})}};
    Strings::SetTables(std::move(tables));
  }
  void TearDown() override {
    // Tables and language are set through static calls and would outlast the fixture, so both are
    // put back for the next test.
    Strings::SetTables({});
    Strings::UseLanguage(Strings::kEnglish);
    Culture::UseUsersLanguage();
    ::Testing::TestWorld::TearDown();
  }
  TextField& field = Create("Words").AddComponent<TextField>();
};

TEST_F(TextFieldTest, AFormatTakesTheFormOfTheNumberItIsToldAndShowsItsNamesInTheLanguage) {
  struct Case {
    const char* language;
    int coins;
    int goal;
    const char* shown;
  };
  // The form follows the goal, passed as the third argument, not the coins: 0 of 1 is "coin", 1 of
  // 20 is "coins". In Russian 21 takes One, 24 Few and 25 Many, so 21 coins appear with two
  // different endings.
  const Case cases[] = {
      {"en", 0, 1, "0 / 1 coin"},      {"en", 1, 20, "1 / 20 coins"},
      {"ru", 1, 21, "1 / 21 монета"},  {"ru", 21, 24, "21 / 24 монеты"},
      {"ru", 21, 25, "21 / 25 монет"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Strings::UseLanguage(c.language));
    field.SetFormat("{0} / {1} coins", {std::to_string(c.coins), std::to_string(c.goal)}, c.goal);
    EXPECT_EQ(field.Shown(), c.shown) << c.language << " " << c.coins << " of " << c.goal;
  }
  // The loop's last case left Russian in use. "Full Moon" is itself a key and is translated inside
  // the format, while "3" has no entry and stays.
  field.SetFormat("Day {0}: {1}", {"3", "Full Moon"});
  EXPECT_EQ(field.Shown(), "День 3: Полнолуние");
}

TEST_F(TextFieldTest, AFormatShownIsMadeAgainInTheLanguageChosenAfterIt) {
  field.SetFormat("Day {0}: {1}", {"2", "Full Moon"});
  EXPECT_EQ(field.Shown(), "Day 2: Full Moon");
  Strings::UseLanguage("de");
  // No setter runs after the switch, so the field has to keep the key and its arguments, not just
  // the finished English text.
  EXPECT_EQ(field.Shown(), "Tag 2: Vollmond");
  // Counted on the German text: 7 for "Tag 2: " and 8 for "Vollmond"; the English one would give
  // 16.
  EXPECT_EQ(field.CharacterCount(), 15);
}

TEST_F(TextFieldTest, AMadeTextShowsAsItIsUntilAKeyIsSetAgain) {
  Strings::UseLanguage("de");
  // German has an entry for this very word, so a lookup would show up as "Karte".
  field.SetMadeText("Map");
  EXPECT_EQ(field.Shown(), "Map") << "a made text is never looked up";
  field.SetText("Map");
  EXPECT_EQ(field.Shown(), "Karte");
  field.SetFormat("Day {0}: {1}", {"1", "Full Moon"});
  field.SetMadeText("12");
  EXPECT_EQ(field.Shown(), "12") << "nothing of the format before it is left";
}

}  // namespace
}  // namespace Engine
