/*
 * Checks how PotionData sums up the effects of the ingredients added to it, and how Ingredient and
 * MagicType report their own data. A table of mixes drives the main test: each row is turned into
 * ingredient objects, these are added to one potion in order, and the entries, the active effect
 * and the single readings are compared. Rows name magic types by text, because the assets exist
 * only once a fixture has been built.
 */
#include "game/brewing/PotionData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/brewing/BrewingWorld.h"

namespace {

using Effects = std::vector<Testing::EffectSpec>;
using Entries = std::vector<std::pair<std::string, int32_t>>;

// What one ingredient of a case reports for a magic type; it contains the type exactly when
// the strength is not 0.
struct Read {
  // An index into the case's `ingredients`; one out of range makes at() throw.
  size_t ingredient;
  std::string magic;
  int32_t strength;
};

struct MixCase {
  const char* name;
  std::vector<Effects> ingredients;  // added in this order
  Entries expected;                  // the potion's entries, in order
  const char* active;                // "" for none
  std::vector<Read> reads;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// In the first row Y takes second place with 5 and grows to 13 with the next ingredient, passing X
// at 10 and becoming active without changing its place. In the fourth, strengths of 0 and -3 leave
// no entry and both read as 0. In the last, adding 1 to the largest int32_t would overflow, so the
// sum has to stay where it is.
const MixCase kMixCases[] = {
    {"TypesKeepThePlaceTheyFirstTook",
     {{{"X", 10}, {"Y", 5}}, {{"Y", 8}, {"Z", 3}}},
     {{"X", 10}, {"Y", 13}, {"Z", 3}},
     "Y",
     {{0, "Y", 5}, {1, "Y", 8}, {1, "X", 0}}},
    {"ATieGoesToTheEarlierEntry", {{{"X", 5}}, {{"Y", 5}}}, {{"X", 5}, {"Y", 5}}, "X", {}},
    {"TwoEffectsOfOneTypeAddUpWhileTheIngredientReportsTheFirst",
     {{{"X", 4}, {"X", 6}}},
     {{"X", 10}},
     "X",
     {{0, "X", 4}}},
    {"NonPositiveStrengthsNeverCount",
     {{{"X", 0}, {"Y", -3}, {"Z", 2}}},
     {{"Z", 2}},
     "Z",
     {{0, "X", 0}, {0, "Y", 0}, {0, "Z", 2}}},
    {"AnEffectOnAnInactiveChildAtWakeIsNeverPartOfTheIngredient",
     {{{"X", 7, true}, {"Y", 1}}},
     {{"Y", 1}},
     "Y",
     {{0, "X", 0}}},
    {"AnIngredientWithoutPositiveEffectsAddsNothing", {{{"X", 0}}, {}}, {}, "", {{0, "X", 0}}},
    {"ASumStopsAtTheLargestStrength", {{{"X", kMax}}, {{"X", 1}}}, {{"X", kMax}}, "X", {}},
};

void PrintTo(const MixCase& c, std::ostream* os) {
  *os << c.name;
}

class PotionMixTest : public Testing::BrewingWorld,
                      public ::testing::WithParamInterface<MixCase> {};

TEST_P(PotionMixTest, AddsEachIngredientsEffectsToItsEntries) {
  const MixCase& c = GetParam();
  std::vector<Ingredient*> ingredients;
  for (size_t i = 0; i < c.ingredients.size(); ++i) {
    // The objects all stand at the origin, which does not matter as no physics step runs in this
    // test.
    Engine::SceneObject& object =
        IngredientAt("I" + std::to_string(i), {0, 0, 0}, c.ingredients[i]);
    // Children switched on after the ingredient woke do not join it.
    for (Engine::Transform* child : object.GetTransform().Children())
      child->GetSceneObject().SetActive(true);
    ingredients.push_back(&IngredientOf(object));
  }

  PotionData potion;
  for (Ingredient* ingredient : ingredients)
    potion.AddIngredient(*ingredient);

  // Entries become plain pairs so that one comparison covers names, strengths, order and number.
  Entries entries;
  for (const PotionEffect& entry : potion.Effects())
    entries.emplace_back(entry.magic->Name(), entry.strength);
  EXPECT_EQ(entries, c.expected);
  // Looking a strength up by type must agree with the list of entries.
  for (const auto& [magic, strength] : c.expected)
    EXPECT_EQ(potion.GetStrength(Magic(magic)), strength) << magic;
  // A null reference stands for no active effect and is turned into "" to match the table.
  const Engine::Ref<MagicType> active = potion.GetActiveEffect();
  EXPECT_EQ(active ? active->Name() : "", c.active);
  for (const Read& read : c.reads) {
    const Ingredient& ingredient = *ingredients.at(read.ingredient);
    EXPECT_EQ(ingredient.GetStrength(Magic(read.magic)), read.strength) << read.magic;
    EXPECT_EQ(ingredient.ContainsEffect(Magic(read.magic)), read.strength != 0) << read.magic;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PotionMixTest, ::testing::ValuesIn(kMixCases),
                         [](const ::testing::TestParamInfo<MixCase>& info) {
                           // GoogleTest takes only letters, digits and underscores here, so the
                           // case names are written as one word.
                           return std::string(info.param.name);
                         });

class PotionDataTest : public Testing::BrewingWorld {};

// A potion with nothing added must answer both queries without failing: a null reference and a
// strength of 0.
TEST_F(PotionDataTest, AnEmptyPotionHasNoActiveEffectAndNoStrength) {
  const PotionData potion;
  EXPECT_FALSE(potion.GetActiveEffect());
  EXPECT_EQ(potion.GetStrength(Magic("X")), 0);
  EXPECT_TRUE(potion.Effects().empty());
}

TEST_F(PotionDataTest, AMagicTypeReadsItsFieldsFromContent) {
  // The icon is made before the magic type that names it. XLabel already exists, made by the base
  // fixture.
  AssetFromJson(R"({"type": "Sprite", "name": "FireIcon", "texture": {"asset": "XLabel"}})");
  const auto& fire = dynamic_cast<MagicType&>(AssetFromJson(R"({"type": "MagicType",
      "name": "Fire", "title": "Fire", "icon": {"asset": "FireIcon"}, "label": {"asset": "XLabel"},
      "color": [1, 0.5, 0, 1], "colorIndication": [1, 0.75, 0.5, 0.5]})"));
  EXPECT_EQ(fire.Title(), "Fire");
  EXPECT_EQ(fire.Icon(), world.FindAsset("FireIcon"));
  EXPECT_EQ(fire.Label(), world.FindAsset("XLabel"));
  // The color parts used here are exact in binary floating point, so they can be compared without
  // a tolerance.
  EXPECT_EQ(fire.Color(), (Engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(fire.ColorIndication(), (Engine::Color{1, 0.75f, 0.5f, 0.5f}));
}

}  // namespace
