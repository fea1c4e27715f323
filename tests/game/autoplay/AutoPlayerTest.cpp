#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/InputState.h"
#include "game/save/SaveGameManager.h"
#include "game/autoplay/AutoPlayer.h"
#include "tests/game/autoplay/Autoplaying.h"
#include "tests/game/flow/ShopWorld.h"

namespace {

using Testing::CountOf;

struct LevelCase {
  int level;  // the saved level the shop opens on
  const char* name;
  // Sets the time allowed as well as the expected counts.
  int customers;
  uint64_t seed;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as LevelCase.
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << c.name << " with seed " << c.seed;
}

using AutoPlayerTest = Testing::Autoplaying<Testing::ShopWorld>;

class AutoPlayerLevelTest : public AutoPlayerTest,
                            public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutoPlayerLevelTest, PlaysTheLevelFromStartToGameOverServingEveryCustomer) {
  const LevelCase& c = GetParam();
  Open(c.level);
  AutoPlayer player(world.GetInput(), c.seed, 1, out);
  const std::string printed = Play(player, 30.0 * c.customers);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  EXPECT_EQ(player.LevelsEnded(), 1);
  EXPECT_EQ(player.CustomersServed(), c.customers) << printed;
  EXPECT_EQ(Phase().Value(), GameState::GameOver);
  EXPECT_EQ(PhasesSeen().front(), GameState::Start);
  EXPECT_EQ(CountOf(printed, "phase TakeOrder\n"), static_cast<size_t>(c.customers)) << printed;
  // Every flask of the test shop takes two ingredients, and none misses the cauldron.
  EXPECT_EQ(CountOf(printed, "ingredient in: "), 2u * c.customers) << printed;
  EXPECT_EQ(CountOf(printed, "ingredient missed"), 0u) << printed;
  // The test shop's knights carry one reaction, for any potion: each line names the potion's type.
  EXPECT_EQ(CountOf(printed, " reacts to X: KnightPoisonReaction\n") +
                CountOf(printed, " reacts to Y: KnightPoisonReaction\n"),
            static_cast<size_t>(c.customers))
      << printed;
  EXPECT_NE(printed.find(": level 1: " + std::string(c.name)), std::string::npos) << printed;
  // Without a name or a goal the day goes by its template's name and is never won.
  EXPECT_NE(printed.find(": day " + std::to_string(c.level) + " " + c.name + ": lost, 0/0 coins, 0 stars\n"),
            std::string::npos)
      << printed;
}

// One level under several seeds: the seed may change how the player goes about it, but not the
// outcome.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlayerLevelTest,
                         ::testing::Values(LevelCase{1, "ThreeCustomers", 3, 1},
                                           LevelCase{1, "ThreeCustomers", 3, 2},
                                           LevelCase{1, "ThreeCustomers", 3, 77},
                                           LevelCase{2, "OneCustomer", 1, 1},
                                           LevelCase{2, "OneCustomer", 1, 12345}));

TEST_F(AutoPlayerTest, RetriesAtGameOverAndPlaysTheLevelAgain) {
  Open(2);
  AutoPlayer player(world.GetInput(), 3, 2, out);
  const std::string printed = Play(player, 60);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  EXPECT_EQ(player.LevelsEnded(), 2);
  EXPECT_EQ(player.CustomersServed(), 2);
  EXPECT_NE(printed.find(": level 2: OneCustomer"), std::string::npos) << printed;
  EXPECT_EQ(CountOf(printed, ": day 2 OneCustomer: lost, 0/0 coins, 0 stars\n"), 2u) << printed;
}

// The test shop's level 4 pays 10 coins for each of its three potions of Y and asks for 30.
constexpr int kGoalLevel = 4;

struct BrewCase {
  const char* name;
  Brewing brewing;
  GameState end;
  int coins;
  // The line printed for each customer, telling what the player means to brew and not what comes
  // of it.
  const char* aims;
};

void PrintTo(const BrewCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoPlayerBrewTest : public AutoPlayerTest, public ::testing::WithParamInterface<BrewCase> {};

TEST_P(AutoPlayerBrewTest, ReadingOrdersItWinsAGoalLevelBrewingRightAndLosesItMissingOnPurpose) {
  const BrewCase& c = GetParam();
  Open(kGoalLevel);
  AutoPlayer player(world.GetInput(), 6, 1, out, c.brewing);
  const std::string printed = Play(player, 120);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_FALSE(player.Stuck()) << printed;
  // Brewing right earns 3 x 10 = 30 coins and meets the goal. Missing spoils two orders, so 10
  // coins fall short of 30 and the level is lost.
  EXPECT_EQ(Phase().Value(), c.end) << printed;
  EXPECT_EQ(CurrentLevel().Coins(), c.coins) << printed;
  // Three in both cases: when missing, the third potion is still aimed wrong although it ends up
  // paid.
  EXPECT_EQ(CountOf(printed, c.aims), 3u) << printed;
  EXPECT_EQ(CountOf(printed, "flask: "), 3u) << printed;
}

// The shelf's four herbs of X spoil two orders; the third potion can only be of Y.
INSTANTIATE_TEST_SUITE_P(
    Brewing, AutoPlayerBrewTest,
    ::testing::Values(BrewCase{"right", Brewing::Right(), GameState::GameDone, 30, "aims: right\n"},
                      BrewCase{"miss", Brewing::Miss(), GameState::GameOver, 10, "aims: wrong\n"}));

TEST_F(AutoPlayerTest, MissingOnPurposeItSeesGameOverAndRetriesTheSameLevel) {
  Open(kGoalLevel);
  AutoPlayer player(world.GetInput(), 8, 2, out, Brewing::Miss());
  const std::string printed = Play(player, 240);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_EQ(player.LevelsEnded(), 2);
  EXPECT_EQ(player.LevelsWon(), 0);
  EXPECT_EQ(CountOf(printed, "phase GameOver\n"), 2u) << printed;
  // The second round by the player's count is the same shop again, as a lost level is repeated.
  EXPECT_NE(printed.find(": level 2: GoalShop\n"), std::string::npos) << printed;
  // Two losses leave the saved level where it was.
  EXPECT_EQ(SaveGameManager::Instance()->Level(), kGoalLevel);
}

// Seeded: over six customers at even odds it brews both ways, and the same seed alike again.
TEST_F(AutoPlayerTest, WithAChanceItMissesSomeCustomersOnPurposeTheSameForTheSameSeed) {
  Open(kGoalLevel);
  AutoPlayer player(world.GetInput(), 21, 2, out, Brewing::MissWithChance(0.5));
  const std::string printed = Play(player, 240);
  ASSERT_TRUE(player.Finished()) << printed;
  EXPECT_GT(CountOf(printed, "aims: right\n"), 0u) << printed;
  EXPECT_GT(CountOf(printed, "aims: wrong\n"), 0u) << printed;
  // Two rounds of three customers each.
  EXPECT_EQ(CountOf(printed, "aims: "), 6u) << printed;
}

TEST_F(AutoPlayerTest, WithoutALevelLimitItPlaysOn) {
  Open(2);
  AutoPlayer player(world.GetInput(), 5, 0, out);
  // With a limit of 0 the player never finishes by itself, so the third argument ends the run
  // after two levels.
  const std::string printed = Play(player, 60, 2);
  EXPECT_FALSE(player.Finished()) << printed;
  EXPECT_EQ(player.LevelsEnded(), 2) << printed;
  EXPECT_EQ(player.CustomersServed(), player.LevelsEnded()) << printed;
}

// The player's only way into the game is the input it is given: playing into an input the
// world never reads, it tries (it presses), and nothing in the game moves.
TEST_F(AutoPlayerTest, ChangesNothingWhenItsInputIsNotTheWorlds) {
  Open(2);
  // The world has to be waiting for the player at this point; otherwise a phase that stays put
  // would prove nothing.
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder));
  Engine::InputState detached;
  AutoPlayer player(detached, 1, 1, out);
  Play(player, 20);
  EXPECT_TRUE(detached.PrimaryPressedThisFrame()) << "it pressed somewhere";
  EXPECT_EQ(Phase().Value(), GameState::TakeOrder);
  EXPECT_EQ(PhasesSeen().back(), GameState::TakeOrder);
  EXPECT_FALSE(world.GetInput().PrimaryHeld());
  EXPECT_TRUE(CurrentLevel().IngredientsAdded().empty());
  EXPECT_EQ(CurrentLevel().CurrentFlask(), nullptr);
}

TEST_F(AutoPlayerTest, GivesUpWhenNothingHappensAndSaysWhere) {
  // The shop never opens: the player waits for a level that does not come.
  AutoPlayer player(world.GetInput(), 1, 1, out);
  // One second more than the player's patience, so that it gives up before Play() runs out of
  // time.
  const std::string printed = Play(player, AutoPlayer::kPatience + 1);
  EXPECT_TRUE(player.Stuck());
  // Reported once, not again on each later frame.
  EXPECT_EQ(CountOf(printed, "stuck in phase Start: no level\n"), 1u) << printed;
}

}  // namespace
