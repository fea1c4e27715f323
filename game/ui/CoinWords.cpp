#include "game/ui/CoinWords.h"

std::string CoinWords::AgainstGoal(int32_t coins, int32_t coinGoal) {
  const std::string count = std::to_string(coins);
  return coinGoal > 0 ? count + " / " + std::to_string(coinGoal) + " coins" : count + " coins";
}
