#include <gtest/gtest.h>

#include <vector>

#include "game/GameState.h"
#include "tests/game/flow/ShopWorld.h"

namespace {

using Phases = std::vector<GameState>;

class LevelFlowTest : public Testing::ShopWorld {};

TEST_F(LevelFlowTest, OneCustomerIsServedFromStartToGameOverThroughThePointerAlone) {
  Open(2);
  Serve("Flask1", "Herb0", "Herb1");
  ASSERT_TRUE(StepUntilPhase(GameState::GameOver, 15));
  EXPECT_EQ(PhasesSeen(), (Phases{GameState::Start, GameState::CustomerEnter, GameState::TakeOrder,
                              GameState::PickFlask, GameState::FillFlask, GameState::MixPotion,
                              GameState::AllIngredientsAdded, GameState::GameOver}));
}

}  // namespace
