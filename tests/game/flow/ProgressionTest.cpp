#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/ReadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/TextField.h"
#include "game/core/GameState.h"
#include "game/save/SaveGameManager.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/GameDonePanel.h"
#include "tests/game/flow/ShopWorld.h"

namespace {

using Phases = std::vector<GameState>;

// The test shop's level 4, "GoalShop": the three knights of level 1, each ordering a potion
// of Y for 10 coins, and a goal of 30. Two herbs of different types make Y (X 30 + Y 40), two
// even herbs make X (X 30 + X 30).
class ProgressionTest : public Testing::ShopWorld {
 protected:
  static constexpr int kGoalLevel = 4;

  std::string Counter() const {
    return Screen<CurrencyCounter>().GetSceneObject().GetComponent<Engine::TextField>()->Text();
  }
  int StoredLevel() const {
    return nlohmann::json::parse(Testing::TempDataDir::Read(data.File("savegame.json")))
        .at("SaveData100")
        .at("level")
        .get<int>();
  }
  bool SaveWritten() const { return Testing::TempDataDir::Exists(data.File("savegame.json")); }

  // Serves one knight and waits until the next phase after its reaction, noting each value
  // the counter showed meanwhile.
  void ServeAndWatch(const std::string& flask, const std::string& first,
                     const std::string& second) {
    Serve(flask, first, second);
    // Runs after each frame, so it also serves as the recorder. Serving has passed this knight's
    // own entrance, so CustomerEnter here means the next knight; the other two phases end the
    // level.
    const auto next = [&] {
      const std::string shown = Counter();
      // Only the last entry is compared, so frames showing 0, 0, 5, 5, 10 leave 0, 5, 10. The list
      // is not cleared between knights.
      if (shownCounts.empty() || shownCounts.back() != shown) shownCounts.push_back(shown);
      const GameState phase = Phase().Value();
      return phase == GameState::CustomerEnter || phase == GameState::GameDone ||
             phase == GameState::GameOver;
    };
    ASSERT_TRUE(StepUntil(next, 20, frameStep)) << flask;
  }
  // Steps until the counter has settled.
  void SettleCounter() {
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(StepUntil([&] { return !Screen<CurrencyCounter>().IsCounting(); }, 10, frameStep));
  }

  std::vector<std::string> shownCounts;
};

TEST_F(ProgressionTest, EveryOrderBrewedRightWinsTheLevelStoresItAtOnceAndNextSetsUpTheNext) {
  Open(kGoalLevel);
  ASSERT_EQ(CurrentLevel().Name(), "GoalShop");
  EXPECT_EQ(Counter(), "0");
  ServeAndWatch("Flask0", "Herb0", "Herb1");
  ServeAndWatch("Flask1", "Herb2", "Herb3");
  ServeAndWatch("Flask2", "Herb4", "Herb5");
  EXPECT_EQ(Phase().Value(), GameState::GameDone);
  // The phase just before the win is the last knight's mix, so no further customer was let in
  // between.
  EXPECT_EQ(PhasesSeen()[PhasesSeen().size() - 2], GameState::AllIngredientsAdded);
  // Three orders of 10 coins meet the goal of 30 exactly, so reaching it is enough.
  EXPECT_EQ(CurrentLevel().Coins(), 30);
  ASSERT_TRUE(SaveWritten()) << "the won level is on disk before any pause or quit";
  EXPECT_EQ(StoredLevel(), kGoalLevel + 1);
  EXPECT_EQ(SaveGameManager::Instance()->Level(), kGoalLevel + 1);
  // The coins are paid in full before the counter has finished counting, so its text is read only
  // once it has settled.
  SettleCounter();
  EXPECT_EQ(Counter(), "30");

  Step(1, frameStep);
  // The count taken before the tap makes notes[before] the first phase that the tap announces.
  const size_t before = notes.size();
  Tap(Button<GameDonePanel>("Next"));
  ASSERT_EQ(notes.size(), before + 1);
  EXPECT_EQ(notes[before].phase, GameState::Start);
  Step(1, frameStep);
  // Level 5 of a list of four templates is the first again.
  EXPECT_EQ(CurrentLevel().Name(), "ThreeCustomers");
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
  EXPECT_FALSE(Tavik::Base::UiManager::Instance()->IsOverlayActive<CurrencyCounterOverlay>())
      << "a level without coins shows no counter";
}

TEST_F(ProgressionTest, AMatchPaysTheOrdersCoinsCountedUpAMissPaysNothingAndTooFewLose) {
  Open(kGoalLevel);
  ServeAndWatch("Flask0", "Herb0", "Herb2");  // X: a miss
  EXPECT_EQ(CurrentLevel().Coins(), 0);
  EXPECT_EQ(shownCounts, std::vector<std::string>{"0"});
  ServeAndWatch("Flask1", "Herb1", "Herb3");  // Y
  EXPECT_EQ(CurrentLevel().Coins(), 10);
  SettleCounter();
  EXPECT_EQ(Counter(), "10");
  EXPECT_GT(shownCounts.size(), 2u) << "the coins that hit the counter count it up on the way";
  ServeAndWatch("Flask2", "Herb4", "Herb5");  // Y
  EXPECT_EQ(CurrentLevel().Coins(), 20);
  EXPECT_EQ(Phase().Value(), GameState::GameOver) << "20 of 30 coins";
  EXPECT_TRUE(Button<GameOverPanel>("CoinsShort").ActiveSelf()) << "the panel says why";
  EXPECT_FALSE(Button<GameOverPanel>("OutOfIngredients").ActiveSelf());
  EXPECT_FALSE(Button<GameOverPanel>("DayOver").ActiveSelf());
  EXPECT_EQ(SaveGameManager::Instance()->Level(), kGoalLevel);
  EXPECT_FALSE(SaveWritten());

  Step(1, frameStep);
  Tap(Button<GameOverPanel>("Retry"));
  Step(1, frameStep);
  EXPECT_EQ(CurrentLevel().Name(), "GoalShop") << "the same level again";
  EXPECT_EQ(CurrentLevel().Coins(), 0) << "each attempt starts without coins";
  EXPECT_EQ(Counter(), "0");
}

// The customer pays for the potion that was filled: herbs thrown in while the flask is
// presented (two of Y, which would outweigh its X) change neither the potion nor the pay.
TEST_F(ProgressionTest, HerbsThrownInDuringThePresentationChangeNeitherThePotionNorItsPay) {
  Open(kGoalLevel);
  Serve("Flask0", "Herb0", "Herb2");  // X: a miss
  for (const char* herb : {"Herb1", "Herb3"}) {
    HoldOverCauldron(herb);
    Release(PixelsAt(aboveCauldron));
    StepFor(0.3, frameStep);
  }
  ASSERT_TRUE(StepUntilPhase(GameState::CustomerEnter, 20));
  EXPECT_EQ(CurrentLevel().Potion().GetActiveEffect().Get(), world.FindAsset("X"));
  EXPECT_EQ(CurrentLevel().Coins(), 0);
}

// However many coins an order pays, its burst of coin particles stays small: the day goes on
// at its pace, and the counter still settles on every coin.
class HugeRewardTest : public ProgressionTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  void PayOrdersOf(int32_t coins) {
    Engine::Object* order = world.FindAsset("WantsY");
    ASSERT_NE(order, nullptr);
    Engine::ContentProblems problems;
    Engine::ReadContext context("WantsY.json", problems);
    Engine::Fields::ReadObject(*Engine::TypeRegistry::Instance().Find("OrderDataText"), *order,
                               nlohmann::json{{"coins", coins}}, context, {});
    ASSERT_TRUE(problems.empty());
  }
};

TEST_P(HugeRewardTest, TheBurstStaysSmallAndTheCounterShowsTheWholeReward) {
  PayOrdersOf(GetParam());
  Open(kGoalLevel);
  Serve("Flask0", "Herb0", "Herb1");  // Y
  int most = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const Engine::ParticleSystem* burst : world.FindAll<Engine::ParticleSystem>())
          most = std::max(most, burst->maxParticles);
        return Phase().Value() == GameState::CustomerEnter;
      },
      20, frameStep));
  EXPECT_LE(most, 200) << "particles of one burst";
  EXPECT_EQ(CurrentLevel().Coins(), GetParam());
  SettleCounter();
  EXPECT_EQ(Counter(), std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Coins, HugeRewardTest,
                         ::testing::Values(1000000, 20000000, std::numeric_limits<int32_t>::max()));

}  // namespace
