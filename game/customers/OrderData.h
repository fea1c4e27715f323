#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/brewing/MagicType.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// What a customer orders, as a data asset. Its class tells the kind of order (a line of text
// or symbols); only the kinds themselves are made in content. An order may name the magic
// type it wants and the coins it pays for a potion of that type: {"wants": {"asset":
// "Fire"}, "coins": 10}. Without a wanted type any potion is right; without coins (0) the
// order pays nothing.
class OrderData : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  // The wanted type, or nullptr when any potion will do.
  MagicType* Wants() const { return wants.Get(); }
  int32_t Coins() const { return coins; }
  // Whether a potion whose strongest effect is `effect` (nullptr: a potion without effect) is
  // what was ordered.
  bool IsMatchedBy(const MagicType* effect) const;
  // The coins a potion of that strongest effect earns: the order's coins on a match, else 0 (also
  // for a negative count).
  int32_t CoinsFor(const MagicType* effect) const;

  static void Reflect(Engine::ClassBuilder<OrderData>& c);

 protected:
  OrderData() = default;

 private:
  Engine::Ref<MagicType> wants;
  int32_t coins = 0;
};
