/*
 * Rates a won day from the highest threshold down: with thresholds 10 and 20, 15 coins earn 2
 * stars.
 */
#include "game/flow/DayStars.h"

namespace {

bool Reaches(int32_t coins, int32_t threshold) { return threshold > 0 && coins >= threshold; }

}  // namespace

int32_t DayStars::Earned(bool won, int32_t coins) const {
  if (!won) return 0;
  if (Reaches(coins, threeStarCoins)) return kMost;
  return Reaches(coins, twoStarCoins) ? 2 : 1;
}
