#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/brewing/MagicType.h"
#include "game/brewing/PotionEffect.h"

class Ingredient;

// The brew of one customer: one entry per magic type, in the order the types first went in,
// each with the summed strength of that type. Entries are only ever appended and every
// strength is at least 1, so no two entries share a type. Owned by whoever brews; a plain
// object, not part of any scene.
class PotionData {
 public:
  const std::vector<PotionEffect>& Effects() const { return effects; }

  // Adds every effect of the ingredient to the entry of its type, appending the entry when
  // the type is new. A sum stops at the largest strength an entry can hold.
  void AddIngredient(const Ingredient& ingredient);
  // The summed strength of that type; 0 when the potion has none of it.
  int32_t GetStrength(const Engine::Ref<MagicType>& magic) const;
  // The type of the strongest entry, the earliest among equals; empty for an empty potion.
  Engine::Ref<MagicType> GetActiveEffect() const;

 private:
  PotionEffect* Find(const Engine::Ref<MagicType>& magic);
  const PotionEffect* Find(const Engine::Ref<MagicType>& magic) const;

  std::vector<PotionEffect> effects;
};
