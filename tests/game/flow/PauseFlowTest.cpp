#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/ui/IngamePanel.h"
#include "game/ui/PausePanel.h"
#include "tests/game/flow/ShopWorld.h"

namespace {

using Engine::KeyCode;

// The level of the tests' content paused and resumed the way a player does it.
class PauseFlowTest : public Testing::ShopWorld {
 protected:
  bool Paused() const { return PausePanel::IsOpen(*Tavik::Base::UiManager::Instance()); }
  void PressKey(KeyCode key) {
    world.GetInput().PressKey(key);
    Step(1, kStep);
    world.GetInput().ReleaseKey(key);
    Step(1, kStep);
  }
  void Resume() { Tap(Button<PausePanel>("Safe/Resume")); }
};

TEST_F(PauseFlowTest, APausedLevelStandsStillAndGoesOnFromThereWhenResumed) {
  Open(2);
  Step(10, kStep);
  ASSERT_EQ(Phase().Value(), GameState::CustomerEnter) << "the knight is walking in";
  Tap(Button<IngamePanel>("PauseButton"));
  ASSERT_TRUE(Paused());
  const Engine::Vector3 at = Part("Entrance/Knight1").GetTransform().Position();
  StepFor(10, kStep);
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
  EXPECT_EQ(Part("Entrance/Knight1").GetTransform().Position(), at);
  Resume();
  ASSERT_FALSE(Paused());
  Step(1, kStep);
  EXPECT_NE(Part("Entrance/Knight1").GetTransform().Position(), at) << "walking on";

  Serve("Flask1", "Herb0", "Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(Paused()) << "the game-over panel takes no pause";
  Engine::Application::NotifyPaused(true);
  EXPECT_FALSE(Paused());
}

TEST_F(PauseFlowTest, AnOrderThatBecomesTakeableWhilePausedWaitsBehindThePanel) {
  Open(2);
  ASSERT_TRUE(
      StepUntil([&] { return Tavik::Base::UiManager::Instance()->IsOverlayActive<OrderOverlay>(); },
                5, kStep));
  PressKey(KeyCode::Back);
  ASSERT_TRUE(Paused());
  // The order is takeable after 1.2 s of real time, pause or not: its overlay comes up, but
  // the pause panel stays in front and keeps the take-order button from the pointer.
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 3));
  Step(1, kStep);
  Tap(Button<CustomerOverlay>("TakeOrder"));
  EXPECT_EQ(Phase().Value(), GameState::TakeOrder);
  EXPECT_TRUE(Paused());

  PressKey(KeyCode::Back);
  ASSERT_FALSE(Paused());
  TakeOrder();
  EXPECT_EQ(Phase().Value(), GameState::PickFlask);
}

}  // namespace
