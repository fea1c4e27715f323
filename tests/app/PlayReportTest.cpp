/*
 * Checks the phase lines PlayReport writes as a level runs, and its silence once it is destroyed
 * or when its world has no phase value.
 */
#include "app/PlayReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/game/flow/ShopWorld.h"

namespace {

class PlayReportTest : public Testing::ShopWorld {
 protected:
  std::ostringstream out;
};

TEST_F(PlayReportTest, TellsEachPhaseAndTheSavedLevelALevelStartsWith) {
  PlayReport report(world, out);
  Open(2);
  TakeOrder();
  ASSERT_TRUE(StepUntilPhase(GameState::PickFlask));
  const std::string lines = out.str();
  EXPECT_NE(lines.find(": phase Start, level 2\n"), std::string::npos) << lines;
  const size_t order = lines.find(": phase TakeOrder\n");
  EXPECT_NE(order, std::string::npos) << lines;
  // Searched from the TakeOrder line on, so the two phases must also come in this order.
  EXPECT_NE(lines.find(": phase PickFlask\n", order), std::string::npos) << lines;
}

TEST_F(PlayReportTest, StopsWhenItGoesAndSaysNothingWithoutAPhaseValue) {
  { PlayReport gone(world, out); }
  Open(1);
  EXPECT_EQ(out.str(), "");

  Engine::World bare;
  PlayReport report(bare, out);
  EXPECT_EQ(out.str(), "");
}

}  // namespace
