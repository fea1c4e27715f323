#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/brewing/MagicType.h"

class PotionData;

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// What a customer orders, as a data asset. Its class tells the kind of order (a line of text
// or symbols); only the kinds themselves are made in content. An order may name the magic
// type it wants and the coins it pays for a potion of that type: {"wants": {"asset":
// "Fire"}, "coins": 10}. Without a wanted type any potion is right; without coins (0) the
// order pays nothing. It may also name a type to avoid ({"avoid": {"asset": "Poison"}}): a
// potion that holds any of it is wrong, whatever its strongest effect.
class OrderData : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // The wanted type, or nullptr when any potion will do.
  MagicType* Wants() const { return wants.Get(); }
  // The type the potion must hold none of, or nullptr.
  MagicType* Avoids() const { return avoid.Get(); }
  int32_t Coins() const { return coins; }
  // Whether the potion is what was ordered: its strongest effect is the wanted type and it holds
  // none of the avoided one.
  bool IsMatchedBy(const PotionData& potion) const;
  // The coins the potion earns: the order's coins on a match, else 0 (also for a negative
  // count).
  int32_t CoinsFor(const PotionData& potion) const;

  static void Reflect(Engine::ClassBuilder<OrderData>& c);

 protected:
  OrderData() = default;

 private:
  Engine::Ref<MagicType> wants;
  Engine::Ref<MagicType> avoid;
  int32_t coins = 0;
};
