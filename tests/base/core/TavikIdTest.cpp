/*
 * Checks text ids that are typed by the kind of thing they name: how they are made, compared,
 * hashed, ordered and read from content. Equality and hashing go by the exact text, while
 * CompareTo follows the language chosen from the environment, so two ids can differ and still sort
 * side by side. The order tests change LC_ALL and then have the engine choose its culture again,
 * in that order, and undo both at the end. The content tests put an id in a component's field and
 * load it from JSON.
 */
#include "base/core/TavikId.h"

#include <gtest/gtest.h>

#include <cctype>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/content/Instantiate.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestWorld.h"

namespace {

using Tavik::Base::TavikId;

// Empty tags: they only tell the kinds apart, so that ids of potions and ids of customers are
// different types.
struct Potion {};
struct Customer {};

class PotionId : public TavikId<Potion> {
 public:
  using TavikId::TavikId;
  PotionId() = default;
};

// A second concrete class of the same kind.
class RecipeId : public TavikId<Potion> {
 public:
  using TavikId::TavikId;
  RecipeId() = default;
};

// Its own parameterless constructor gives a text, which Create replaces.
class PresetId : public TavikId<Potion> {
 public:
  PresetId() : TavikId("preset") {}
};

// Overrides equality; == goes through the override.
class LooseId : public TavikId<Customer> {
 public:
  using TavikId::TavikId;
  LooseId() = default;
  // A missing id equals nothing, and the test for null must come first because other is read right
  // after it.
  bool Equals(const TavikId* other) const override {
    return other && Lower(Id()) == Lower(other->Id());
  }

 private:
  // Works on its own copy, so the id's text stays as it was. The cast to unsigned char is needed
  // because tolower is undefined for negative values, which a plain char may hold.
  static std::string Lower(std::string text) {
    for (char& c : text)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
};

TEST(TavikIdTest, ParameterlessAndEmptyIdsHaveTheEmptyText) {
  EXPECT_TRUE(PotionId().IsEmpty());
  EXPECT_EQ(PotionId().Id(), "");
  EXPECT_TRUE(TavikId<Potion>::Empty<PotionId>().IsEmpty());
  EXPECT_EQ(TavikId<Potion>::Empty<PresetId>().Id(), "preset");  // its own constructor's text
  EXPECT_EQ(TavikId<Potion>::Create<PresetId>("elixir").Id(), "elixir");
}

TEST(TavikIdTest, IsNullOrEmptyHoldsForMissingAndEmptyIdsOnly) {
  const PotionId empty, letter("a");
  EXPECT_TRUE(TavikId<Potion>::IsNullOrEmpty(nullptr));
  EXPECT_TRUE(TavikId<Potion>::IsNullOrEmpty(&empty));
  EXPECT_FALSE(TavikId<Potion>::IsNullOrEmpty(&letter));
}

TEST(TavikIdTest, EqualityIsOrdinalAcrossConcreteClassesOfOneKind) {
  const auto a = TavikId<Potion>::Create<PotionId>("a");
  EXPECT_TRUE(a == TavikId<Potion>::Create<PotionId>("a"));
  EXPECT_FALSE(a == TavikId<Potion>::Create<PotionId>("A"));
  EXPECT_TRUE(a != PotionId("a "));
  // Both classes are ids of Potion, so the class does not count, only the text.
  EXPECT_TRUE(a == RecipeId("a"));
  EXPECT_TRUE(a.Equals(&a));
  EXPECT_FALSE(a.Equals(nullptr));
  // A subclass's own equality is what == uses.
  EXPECT_TRUE(LooseId("Frog") == LooseId("frog"));
}

TEST(TavikIdTest, TextComesOutUnchanged) {
  const PotionId id(" Elixir of Ice ");
  EXPECT_EQ(id.ToString(), " Elixir of Ice ");
  const std::string& text = id;
  EXPECT_EQ(text, " Elixir of Ice ");
  EXPECT_EQ(id.Id(), " Elixir of Ice ");
}

TEST(TavikIdTest, HashMapKeysFindEachOtherExactlyWhenTheTextsAreEqual) {
  std::unordered_map<PotionId, int, PotionId::Hash> stock;
  stock[PotionId("frog")] = 3;
  // A key that differs only in case makes a second entry instead of replacing the 3 stored under
  // "frog".
  stock[PotionId("Frog")] = 5;
  EXPECT_EQ(stock.size(), 2u);
  EXPECT_EQ(stock.at(TavikId<Potion>::Create<PotionId>("frog")), 3);
  EXPECT_EQ(stock.count(PotionId("frog ")), 0u);
  // These two ids are equal by ==, so their hashes have to agree as well.
  EXPECT_EQ(PotionId("x").GetHashCode(), RecipeId("x").GetHashCode());
}

// Collates letters without regard to case, as a locale's collation may.
class CaseBlindCollate : public std::collate<char> {
 protected:
  // Compares pair by pair until letters differ or one text ends; then the shorter text comes
  // first. "ab" against "abc" ends on the left only and gives -1, while "apple" against "APPLE"
  // finds no difference and gives 0.
  int do_compare(const char* low1, const char* high1, const char* low2,
                 const char* high2) const override {
    for (; low1 != high1 && low2 != high2; ++low1, ++low2) {
      const int a = std::tolower(static_cast<unsigned char>(*low1));
      const int b = std::tolower(static_cast<unsigned char>(*low2));
      if (a != b) return a < b ? -1 : 1;
    }
    if (low1 != high1) return 1;
    return low2 != high2 ? -1 : 0;
  }
};

// Ids order by the user's culture: with no language in the environment (the C locale of CI
// machines and containers) by the root order, with one by that language's.
class TavikIdOrderTest : public ::testing::Test {
 protected:
  // The override has to go before the culture is chosen again, or later tests would keep the
  // language of the last case.
  ~TavikIdOrderTest() override {
    locale.reset();
    ChooseTheUsersCulture();
  }
  // Ends the previous override before starting the next, so overrides do not nest. The culture is
  // then chosen again, since changing the variable does not by itself change the order in use.
  void UseLocale(const char* name) {
    locale.reset();
    locale.emplace("LC_ALL", name);
    ChooseTheUsersCulture();
  }
  static void ChooseTheUsersCulture() { Engine::Culture::UseUsersLanguage(); }
  // Reduces the result to -1, 0 or 1, so that the tests rely on its sign and not its size: 5 gives
  // 1 - 0 = 1, and -5 gives 0 - 1 = -1.
  static int SignOf(const char* left, const char* right) {
    const int order = PotionId(left).CompareTo(PotionId(right));
    return (order > 0) - (order < 0);
  }

 private:
  std::optional<Testing::ScopedEnv> locale;
};

struct OrderCase {
  const char* locale;
  const char* left;
  const char* right;
  int order;
};

TEST_F(TavikIdOrderTest, CompareToFollowsTheUsersLanguageWhileEqualityStaysOrdinal) {
  const std::vector<OrderCase> cases = {
      {"C.UTF-8", "é", "z", -1},  // an accented letter sorts with its letter
      {"C.UTF-8", "e", "é", -1},  // and after the plain one
      {"C.UTF-8", "é", "f", -1},
      {"C.UTF-8", "a", "B", -1},  // letters before case: a < B < c
      {"C.UTF-8", "B", "c", -1},
      {"C.UTF-8", "apple", "APPLE", -1},  // then lower case first
      {"POSIX", "Zed", "abc", 1},
      {"C", "ab", "abc", -1},
      {"C.UTF-8", "", "", 0},
      {"C.UTF-8", "", "a", -1},
      {"C.UTF-8", "same", "same", 0},
      {"en_US.UTF-8", "ö", "z", -1},  // English sorts o-umlaut with o,
      {"sv_SE.UTF-8", "ö", "z", 1},   // Swedish after z
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + ": " + c.left + " vs " + c.right);
    UseLocale(c.locale);
    EXPECT_EQ(SignOf(c.left, c.right), c.order);
    // Swapping the two sides must flip the sign, and 0 stays 0.
    EXPECT_EQ(SignOf(c.right, c.left), -c.order);
    // Whatever the language, two ids are equal only when their texts are: "e" and "é" sort
    // together but stay different.
    EXPECT_EQ(PotionId(c.left) == PotionId(c.right), std::string(c.left) == c.right);
  }
}

TEST_F(TavikIdOrderTest, TheGlobalLocaleIsNeitherReadNorChanged) {
  UseLocale("C.UTF-8");
  // The locale takes over the facet and deletes it with its last copy, so there is no delete here.
  const std::locale caseBlind(std::locale::classic(), new CaseBlindCollate);
  const std::locale previous = std::locale::global(caseBlind);
  // The facet would call these two equal and give 0, so a negative result shows that it was not
  // asked.
  const int order = PotionId("apple").CompareTo(PotionId("APPLE"));
  // Read before the old locale is put back, and the checks come after that, so a failing check
  // cannot leave the changed locale behind.
  const bool globalKept = std::locale() == caseBlind;
  std::locale::global(previous);
  EXPECT_LT(order, 0) << "the global locale's collation was used";
  EXPECT_TRUE(globalKept);
}

class Shelf : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  PotionId potion;
  static void Reflect(Engine::ClassBuilder<Shelf>& c) { c.Field("potion", &Shelf::potion); }
};

class TavikIdContentTest : public Testing::TestWorld {
 protected:
  // FromJson can only make a "Shelf" once the class is registered.
  TavikIdContentTest() { Engine::RegisterClass<Shelf>(); }
};

TEST_F(TavikIdContentTest, AnIdFieldIsItsTextInContentAndCopiesWithItsObject) {
  Engine::SceneObject& root =
      FromJson(R"({"name": "shelf", "components": [{"type": "Shelf", "potion": "elixir-3"}]})");
  Shelf& shelf = *root.GetComponent<Shelf>();
  EXPECT_EQ(shelf.potion, PotionId("elixir-3"));
  EXPECT_EQ(Engine::Instantiate(shelf).potion, PotionId("elixir-3"));

  try {
    // A number is not turned into text: loading throws, and the message gives the path to the
    // field and the value found there.
    FromJson(R"({"name": "bad", "components": [{"type": "Shelf", "potion": 3}]})");
    FAIL() << "a number was taken as an id";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/components/0/potion: expected a string, got 3"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
