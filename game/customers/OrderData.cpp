/*
 * Judges a potion against an order and turns a match into coins; CoinsFor pays only when
 * IsMatchedBy accepts the potion.
 */
#include "game/customers/OrderData.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"
#include "game/brewing/PotionData.h"

void OrderData::Reflect(Engine::ClassBuilder<OrderData>& c) {
  c.Field("wants", &OrderData::wants).Field("coins", &OrderData::coins).Field("avoid", &OrderData::avoid);
}

bool OrderData::IsMatchedBy(const PotionData& potion) const {
  const MagicType* wanted = wants.Get();
  if (wanted && wanted != potion.GetActiveEffect().Get()) return false;
  // With Fire 5 and Poison 1, Fire is strongest, yet an order wanting Fire and avoiding Poison
  // still fails.
  return !avoid || potion.GetStrength(avoid) == 0;
}

int32_t OrderData::CoinsFor(const PotionData& potion) const {
  // A negative count in content pays nothing rather than taking coins away.
  return IsMatchedBy(potion) ? std::max(coins, 0) : 0;
}
