#pragma once

#include <cstdint>

#include "game/save/DaysRecord100.h"

// How many stars a day earns: none when it is lost, one for winning it, a second and a third
// when its coins reach the day's thresholds (a threshold of 0 is not there to reach).
struct DayStars {
  static constexpr int32_t kMost = DaysRecord100::kMostStars;

  int32_t twoStarCoins = 0;
  int32_t threeStarCoins = 0;

  int32_t Earned(bool won, int32_t coins) const;
};
