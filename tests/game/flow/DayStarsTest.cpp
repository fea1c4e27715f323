#include <gtest/gtest.h>

#include "game/flow/DayStars.h"

namespace {

TEST(DayStarsTest, CoinsAgainstTheThresholdsGiveOneToThreeStarsForAWonDay) {
  struct Case {
    DayStars stars;
    bool won;
    int32_t coins;
    int32_t expected;
  };
  const Case cases[] = {
      {{20, 30}, false, 40, 0},  // a lost day earns nothing, whatever its coins
      {{20, 30}, true, 10, 1},   {{20, 30}, true, 19, 1}, {{20, 30}, true, 20, 2},
      {{20, 30}, true, 29, 2},   {{20, 30}, true, 30, 3}, {{20, 30}, true, 500, 3},
      {{0, 0}, true, 100, 1},    // no thresholds: winning is the one star
      {{0, 30}, true, 30, 3},    // a third star without a second threshold still counts
      {{20, 0}, true, 99, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.stars.Earned(c.won, c.coins), c.expected)
        << c.stars.twoStarCoins << "/" << c.stars.threeStarCoins << " won " << c.won << " coins " << c.coins;
  }
}

}  // namespace
