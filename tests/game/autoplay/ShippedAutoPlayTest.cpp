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
                      ShippedCase{2, "MarketDay", "Glow: GlowReaction\nFire: NastyFireReaction\n", 4},
                      ShippedCase{3, "FullMoon",
                                  "Poison: KnightPoisonReaction\nFire: NastyFireReaction\n"
                                  "Fire: NastyFireReaction\n",
                                  7}));

// Brewing what each order wants, the player wins the three shipped levels one after the
// other, and the file on disk keeps up with it.
TEST_F(ShippedAutoPlayTest, BrewingRightItWinsTheThreeLevelsInARow) {
  Open(1);
  AutoPlayer player(world.GetInput(), 3, 3, out, Brewing::Right());
  const std::string printed = Play(player, 400);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  EXPECT_EQ(player.LevelsWon(), 3) << printed;
  for (const char* line :
       {": level 1: Apprentice\n", ": level 2: MarketDay\n", ": level 3: FullMoon\n"})
    EXPECT_NE(printed.find(line), std::string::npos) << line << printed;
  EXPECT_EQ(printed.find("aims: wrong"), std::string::npos) << printed;
  EXPECT_EQ(SaveGameManager::Instance()->Level(), 4);
  EXPECT_EQ(nlohmann::json::parse(Testing::TempDataDir::Read(data.File("savegame.json")))
                .at("SaveData100")
                .at("level"),
            4);
}

}  // namespace
