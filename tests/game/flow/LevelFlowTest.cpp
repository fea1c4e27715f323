#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/events/CentralBus.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/Application.h"
#include "engine/ui/TextField.h"
#include "game/Events.h"
#include "game/GameState.h"
#include "game/brewing/Flask.h"
#include "game/label/WorldLabel.h"
#include "tests/game/flow/ShopWorld.h"

namespace {

using Phases = std::vector<GameState>;
using Strings = std::vector<std::string>;
using Bus = Tavik::Events::CentralBus;

// The phases of one customer from its entrance to the mix press.
const Phases kCustomer = {GameState::CustomerEnter, GameState::TakeOrder,
                          GameState::PickFlask,     GameState::FillFlask,
                          GameState::MixPotion,     GameState::AllIngredientsAdded};

Phases Concat(std::initializer_list<Phases> parts) {
  Phases all;
  for (const Phases& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

class LevelFlowTest : public Testing::ShopWorld {
 protected:
  WorldLabel& Label() const { return *Part("Label").GetComponent<WorldLabel>(); }
  std::string Counter() const {
    return Part("Label/Counter").GetComponent<Engine::TextField>()->Text();
  }
  std::string StateOf(const std::string& path) const {
    return Part(path).GetComponent<Engine::AnimationController>()->CurrentStateName();
  }

  // Steps until each of the conditions has held once, and gives the game time, counted from
  // `start`, when each first held; -1 for those that never did.
  std::vector<double> TimesOf(double start, const std::vector<std::function<bool()>>& conditions,
                              double maxSeconds) {
    std::vector<double> times(conditions.size(), -1);
    const auto allSeen = [&] {
      bool all = true;
      for (size_t i = 0; i < conditions.size(); ++i) {
        if (times[i] < 0 && conditions[i]()) times[i] = Engine::Time::Now() - start;
        all = all && times[i] >= 0;
      }
      return all;
    };
    StepUntil(allSeen, maxSeconds, kStep);
    return times;
  }
};

TEST_F(LevelFlowTest, OneCustomerIsServedFromStartToGameOverThroughThePointerAlone) {
  Open(2);
  Serve("Flask1", "Herb0", "Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
  EXPECT_EQ(PhasesSeen(), Concat({{GameState::Start}, kCustomer, {GameState::GameOver}}));
  EXPECT_EQ(watcher->Cameras(),
            (Strings{"CustomerCam", "PickFlaskCam", "MixPotionCam", "CustomerCam", "DrinkCam"}));
  EXPECT_EQ(watcher->Screens(),
            (Strings{"IngamePanel", "IngamePanel+OrderOverlay",
                     "IngamePanel+CustomerOverlay+OrderOverlay", "PickFlaskOverlay+OrderOverlay",
                     "MixPotionOverlay+OrderOverlay", "MixPotionOverlay", "GameOverPanel"}));
  EXPECT_EQ(CurrentLevel().CurrentInput()->GetComponent<MixingInput>() != nullptr, true)
      << "the last mixing input stays until the level goes";
}

TEST_F(LevelFlowTest,
       TheOrderIsTakeableAfterOnePointTwoSecondsOfUnscaledTimeAndThePhasesKeepTheirFrames) {
  Engine::Time::SetTimeScale(0.5f);
  Open(2);
  ASSERT_TRUE(
      StepUntil([&] { return Tavik::Base::UiManager::Instance()->IsOverlayActive<OrderOverlay>(); },
                5, kStep));
  const double arrived = Engine::Time::UnscaledNow();
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder));
  EXPECT_NEAR(Last(GameState::TakeOrder).unscaledTime - arrived, 1.2, kStep / 2);
  Engine::Time::SetTimeScale(1);

  TakeOrder();
  PickFlask("Flask0");
  EXPECT_EQ(Last(GameState::FillFlask).frame, Last(GameState::MixPotion).frame);
  EXPECT_LT(Last(GameState::FillFlask).frame, Last(GameState::MixPotion).frame + 1);
  DropIn("Herb0");
  DropIn("Herb1");
  // The second herb is in, but the label still grows towards it: the mix waits for it.
  const int64_t lastAdded = Engine::Time::FrameCount();
  EXPECT_EQ(Phase().Value(), GameState::MixPotion);
  EXPECT_TRUE(Label().IsFilling());
  ASSERT_TRUE(StepUntilPhase(GameState::AllIngredientsAdded));
  EXPECT_GT(Last(GameState::AllIngredientsAdded).frame, lastAdded);
  EXPECT_FALSE(Label().IsFilling());
  EXPECT_TRUE(Button<MixPotionOverlay>("Mix").ActiveSelf());
}

TEST_F(LevelFlowTest, ThePickSequenceSettlesTheFlaskShowsTheLabelHidesTheFlasksOwnAndSetsTheCount) {
  Open(2);
  TakeOrder();
  const Engine::Vector2 flask = PixelsAt(Part("Flask1").GetTransform().Position());
  Press(flask);
  const double picked = Engine::Time::Now();
  Release(flask);
  const std::vector<double> times =
      TimesOf(picked,
              {[&] {
                 return Part("Holder/Hat/Flask1").GetTransform().LocalPosition() ==
                        Engine::Vector3{0, 0, 0};
               },
               [&] { return Part("Label").ActiveSelf(); },
               [&] { return !Part("Holder/Hat/Flask1/Label").ActiveSelf(); },
               [&] { return Part("Label/Counter").ActiveSelf() && Counter() == "0/2"; }},
              3);
  const std::vector<double> expected = {0.3, 0.5, 0.7, 1.52};
  // Each in the first frame that reaches its time.
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_GE(times[i], expected[i] - 1e-6) << "step " << i;
    EXPECT_LT(times[i], expected[i] + kStep) << "step " << i;
  }
}

}  // namespace
