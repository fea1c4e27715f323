/*
 * Sums ingredient effects into one entry per magic type and picks the strongest. AddIngredient
 * appends only when Find, a scan in entry order, has no match, which keeps the types unique.
 */
#include "game/brewing/PotionData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/brewing/Ingredient.h"

namespace {

// A sum that would not fit stays at the end of the range instead of wrapping round.
int32_t SaturatingAdd(int32_t sum, int32_t strength) {
  using Limits = std::numeric_limits<int32_t>;
  // Added in 64 bits, since a 32-bit sum would overflow before the clamp: 2147483647 + 5 gives
  // 2147483652 here and is cut back to 2147483647.
  const int64_t wide = static_cast<int64_t>(sum) + strength;
  return static_cast<int32_t>(std::clamp<int64_t>(wide, Limits::min(), Limits::max()));
}

}  // namespace

void PotionData::AddIngredient(const Ingredient& ingredient) {
  for (const Engine::Ref<IngredientEffect>& effect : ingredient.Effects()) {
    PotionEffect* entry = Find(effect->magic);
    // A new entry starts at 0, so the addition below serves both cases. Appending can move the
    // entries, so the pointer is looked up afresh for each effect.
    if (!entry) entry = &effects.emplace_back(effect->magic);
    entry->strength = SaturatingAdd(entry->strength, effect->strength);
  }
}

const PotionEffect* PotionData::Find(const Engine::Ref<MagicType>& magic) const {
  for (const PotionEffect& entry : effects) {
    if (entry.magic == magic) return &entry;
  }
  return nullptr;
}

PotionEffect* PotionData::Find(const Engine::Ref<MagicType>& magic) {
  return const_cast<PotionEffect*>(std::as_const(*this).Find(magic));
}

int32_t PotionData::GetStrength(const Engine::Ref<MagicType>& magic) const {
  const PotionEffect* entry = Find(magic);
  return entry ? entry->strength : 0;
}

Engine::Ref<MagicType> PotionData::GetActiveEffect() const {
  const PotionEffect* strongest = nullptr;
  // With strengths 3, 5 and 5 the second entry wins.
  for (const PotionEffect& entry : effects) {
    // Strictly greater: among equals the earlier entry stays.
    if (!strongest || entry.strength > strongest->strength) strongest = &entry;
  }
  return strongest ? strongest->magic : Engine::Ref<MagicType>();
}
