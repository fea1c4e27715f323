#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "game/brewing/MagicType.h"

class Ingredient;
class OrderData;
class PotionData;

// Chooses what goes into a brew next so that its strongest effect is (or, on purpose, is not)
// what an order wants, from the effects each ingredient shows on its label. Of the
// combinations of the candidates of the count still to go in, each added in the candidates'
// order after what is in already, it takes one that works with the least of the wanted type
// (the first of those), so that a brew uses no more of the shelf's wanted ingredients than it
// needs and leaves them to later customers; it gives that combination's first ingredient. The
// candidates are few (a shelf) and it runs once a drop, so trying them all is cheap.
class BrewPlanner {
 public:
  // nullptr when no combination works, or when nothing more is to go in.
  static Ingredient* Next(const PotionData& brewed, const std::vector<Ingredient*>& candidates,
                          size_t toGo, const OrderData& order, bool match);

 private:
  BrewPlanner(const std::vector<Ingredient*>& candidates, const OrderData& order, bool match);
  // Tries every combination of `toGo` from `from` on, after `brewed`; `first` is the
  // combination's first ingredient, once chosen.
  void Try(const PotionData& brewed, size_t from, size_t toGo, Ingredient* first);

  const std::vector<Ingredient*>& candidates_;
  const OrderData& order_;
  bool match_;
  Engine::Ref<MagicType> wanted_;
  Ingredient* best_ = nullptr;
  int32_t bestStrength_ = std::numeric_limits<int32_t>::max();
};
