#include "game/customers/OrderData.h"

#include <algorithm>

#include "engine/content/ClassBuilder.h"

void OrderData::Reflect(Engine::ClassBuilder<OrderData>& c) {
  c.Field("wants", &OrderData::wants).Field("coins", &OrderData::coins);
}

bool OrderData::IsMatchedBy(const MagicType* effect) const {
  const MagicType* wanted = wants.Get();
  return !wanted || wanted == effect;
}

int32_t OrderData::CoinsFor(const MagicType* effect) const {
  // A negative count in content pays nothing rather than taking coins away.
  return IsMatchedBy(effect) ? std::max(coins, 0) : 0;
}
