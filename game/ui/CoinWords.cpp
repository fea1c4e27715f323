/*
 * Builds plain English strings from coin counts and day numbers, keeping no state; any goal of
 * zero or less counts as none.
 */
#include "game/ui/CoinWords.h"

std::string CoinWords::AgainstGoal(int32_t coins, int32_t coinGoal) {
  const std::string count = std::to_string(coins);
  return coinGoal > 0 ? count + " / " + std::to_string(coinGoal) + " coins" : count + " coins";
}

std::string CoinWords::DayTitle(int32_t day, const std::string& name) {
  const std::string number = "Day " + std::to_string(day);
  return name.empty() ? number : number + ": " + name;
}
