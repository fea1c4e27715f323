#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "game/save/SaveGameManager.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/Level.h"
#include "tests/game/autoplay/Autoplaying.h"
#include "tests/game/flow/ShippedShop.h"

namespace {

struct ShippedCase {
  int level;  // the saved level the shop opens on (the player counts its own levels from 1)
  const char* name;
  const char* reactions;  // the reactions printed, in the order the customers come: "TYPE: CLASS"
  uint64_t seed;
};

void PrintTo(const ShippedCase& c, std::ostream* os) {
  *os << c.name << " with seed " << c.seed;
}

using Testing::CountOf;

class ShippedAutoPlayTest : public Testing::Autoplaying<Testing::ShippedShop>,
                            public ::testing::WithParamInterface<ShippedCase> {
 protected:
  // The reactions the run printed, one "TYPE: CLASS" a line.
  static std::string Reactions(const std::string& printed) {
    std::string found;
    const std::string marker = " reacts to ";
    for (size_t at = printed.find(marker); at != std::string::npos;
         at = printed.find(marker, at + 1)) {
      const size_t start = at + marker.size();
      found += printed.substr(start, printed.find('\n', start) - start) + "\n";
    }
    return found;
  }
};

// The game as shipped, each level template played by the built-in player through the pointer
// alone: every customer is served and reacts as built, with nothing logged amiss, and the
// level ends as its coins decide.
TEST_P(ShippedAutoPlayTest, PlaysEachShippedLevelFromStartToItsEnd) {
  const ShippedCase& c = GetParam();
  Open(c.level);
  AutoPlayer player(world.GetInput(), c.seed, 1, out);
  const std::string printed = Play(player, 120);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  const Level& level = CurrentLevel();
  EXPECT_EQ(Phase().Value(),
            level.Coins() >= level.CoinGoal() ? GameState::GameDone : GameState::GameOver);
  EXPECT_EQ(PhasesSeen().front(), GameState::Start);
  EXPECT_NE(printed.find(": level 1: " + std::string(c.name) + "\n"), std::string::npos) << printed;
  EXPECT_EQ(Reactions(printed), c.reactions) << printed;
  EXPECT_EQ(printed.find("ingredient missed"), std::string::npos) << printed;
  for (const Engine::LogLevel level :
       {Engine::LogLevel::Warning, Engine::LogLevel::Error, Engine::LogLevel::Exception})
    EXPECT_EQ(logs.Count(level), 0) << logs.Messages(level).front();
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ShippedAutoPlayTest,
    ::testing::Values(ShippedCase{1, "Apprentice", "Fire: NastyFireReaction\n", 1},
                      ShippedCase{1, "Apprentice", "Fire: NastyFireReaction\n", 9},
                      ShippedCase{3, "PondWeather", "Frog: KnightPolyReaction\nFire: NastyFireReaction\n", 4},
                      ShippedCase{4, "FullMoon",
                                  "Poison: KnightPoisonReaction\nFire: NastyFireReaction\n"
                                  "Fire: NastyFireReaction\n",
                                  7}));

// Brewing what each order wants, the player wins every shipped day one after the other, each
// with a star at least, and the file on disk keeps up with it; after the last day the list
// starts again with the day numbers going on.
TEST_F(ShippedAutoPlayTest, BrewingRightItWinsEveryShippedDayInARow) {
  const int days = static_cast<int>(TemplateNames("levels").size());
  ASSERT_GE(days, 20);
  Open(1);
  AutoPlayer player(world.GetInput(), 3, days + 1, out, Brewing::Right());
  const std::string printed = Play(player, 100.0 * (days + 1));
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  EXPECT_EQ(player.LevelsWon(), days + 1) << printed;
  EXPECT_EQ(CountOf(printed, ": won, "), static_cast<size_t>(days + 1)) << printed;
  EXPECT_EQ(CountOf(printed, ", 0 stars\n"), 0u) << printed;
  EXPECT_GE(player.StarsEarned(), days + 1);
  EXPECT_NE(printed.find(": day 1 The Apprentice: won, "), std::string::npos) << printed;
  EXPECT_NE(printed.find(": day " + std::to_string(days + 1) + " The Apprentice: won, "),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("aims: wrong"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("ingredient missed"), std::string::npos) << printed;
  EXPECT_EQ(SaveGameManager::Instance()->Level(), days + 2);
  EXPECT_EQ(nlohmann::json::parse(Testing::TempDataDir::Read(data.File("savegame.json")))
                .at("SaveData100")
                .at("level"),
            days + 2);
}

class ShippedMissTest : public Testing::Autoplaying<Testing::ShippedShop>,
                        public ::testing::WithParamInterface<int> {};

// Brewing wrong on purpose it wins no day: the shelf of each always has a wrong potion in it.
TEST_P(ShippedMissTest, MissingOnPurposeItWinsNoDay) {
  const int day = GetParam();
  Open(day);
  AutoPlayer player(world.GetInput(), 5, 1, out, Brewing::Miss());
  const std::string printed = Play(player, 150);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  EXPECT_EQ(player.LevelsWon(), 0) << printed;
  EXPECT_NE(printed.find(": day " + std::to_string(day) + " "), std::string::npos) << printed;
  EXPECT_NE(printed.find(": lost, 0/"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(EveryDay, ShippedMissTest, ::testing::Range(1, 21));

}  // namespace
