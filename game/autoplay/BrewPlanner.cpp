/*
 * Searches the combinations depth first, one level of recursion per ingredient, while the planner
 * keeps the best first ingredient and its strength across the branches.
 */
#include "game/autoplay/BrewPlanner.h"

#include "game/brewing/Ingredient.h"
#include "game/brewing/PotionData.h"
#include "game/customers/OrderData.h"

BrewPlanner::BrewPlanner(const std::vector<Ingredient*>& candidates, const OrderData& order,
                         bool match)
    : candidates_(candidates), order_(order), match_(match), wanted_(order.Wants()) {}

Ingredient* BrewPlanner::Next(const PotionData& brewed, const std::vector<Ingredient*>& candidates,
                              size_t toGo, const OrderData& order, bool match) {
  if (toGo == 0) return nullptr;
  BrewPlanner planner(candidates, order, match);
  planner.Try(brewed, 0, toGo, nullptr);
  return planner.best_;
}

void BrewPlanner::Try(const PotionData& brewed, size_t from, size_t toGo, Ingredient* first) {
  if (toGo == 0) {
    const int32_t strength = brewed.GetStrength(wanted_);
    // An equal strength doesn't replace the best, so the earlier combination stays.
    if (order_.IsMatchedBy(brewed) != match_ || strength >= bestStrength_)
      return;
    best_ = first;
    bestStrength_ = strength;
    return;
  }
  // Stops when too few candidates remain: with 5 candidates and 3 to go, i ends at 2.
  for (size_t i = from; i + toGo <= candidates_.size(); ++i) {
    PotionData next = brewed;
    next.AddIngredient(*candidates_[i]);
    Try(next, i + 1, toGo - 1, first ? first : candidates_[i]);
  }
}
