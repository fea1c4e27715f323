#pragma once

#include <cstdint>
#include <string>

// How a day and its coins are put in words wherever they are shown.
struct CoinWords {
  // "12 / 20 coins" against a goal; "12 coins" when the day has none (a goal of 0).
  static std::string AgainstGoal(int32_t coins, int32_t coinGoal);
  // "Day 3: Full Moon", or "Day 3" for a day without a name.
  static std::string DayTitle(int32_t day, const std::string& name);
};
