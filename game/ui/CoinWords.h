#pragma once

#include <cstdint>
#include <string>

// How the coins of a day are put in words wherever they are shown.
struct CoinWords {
  // "12 / 20 coins" against a goal; "12 coins" when the day has none (a goal of 0).
  static std::string AgainstGoal(int32_t coins, int32_t coinGoal);
};
