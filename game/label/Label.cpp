/*
 * Maps a potion's magic types onto a fixed set of rows. Waking collects and orders the rows, and
 * showing an indication decides which type each row carries. Filling later goes by the type stored
 * in each row, not by position, so it reaches only types that were shown before and not cleared
 * since.
 */
#include "game/label/Label.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/content/ClassBuilder.h"

namespace {

// What the potion would have of a type with the ingredient in: nothing to show when the
// ingredient has none of it. Both are at least 0, so only the top can be passed.
int32_t Indication(int32_t actual, const Ingredient* ingredient,
                   const Engine::Ref<MagicType>& type) {
  const int32_t added = ingredient ? ingredient->GetStrength(type) : 0;
  // With 30 in the potion and 20 in the ingredient the result is 50; with 0 in the ingredient it
  // is 0, not 30, so the indication bar stays empty.
  if (added <= 0) return 0;
  const int64_t sum = static_cast<int64_t>(actual) + added;
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Label::Reflect(Engine::ClassBuilder<Label>& c) {
  c.Base<Engine::Behaviour>();
}

void Label::Wake() {
  std::vector<LabelContent*> rows = GetComponentsInChildren<LabelContent>();
  std::stable_sort(rows.begin(), rows.end(), [](const LabelContent* a, const LabelContent* b) {
    return a->GetTransform().LocalPosition().y > b->GetTransform().LocalPosition().y;
  });
  contents.assign(rows.begin(), rows.end());
}

void Label::FirstFrame() {
  Clear();
}

void Label::ShowIndication(const PotionData& potion, const Engine::Ref<Ingredient>& ingredient) {
  const Ingredient* held = ingredient.Get();
  shownTypes.clear();
  for (const PotionEffect& entry : potion.Effects())
    shownTypes.push_back(entry.magic);
  if (held) {
    for (const Engine::Ref<IngredientEffect>& effect : held->Effects()) {
      // A type found in both the potion and the ingredient keeps the potion's row and takes up
      // only one.
      if (std::find(shownTypes.begin(), shownTypes.end(), effect->magic) == shownTypes.end())
        shownTypes.push_back(effect->magic);
    }
  }
  // With 3 types and 5 rows, rows 0 to 2 get data and rows 3 and 4 are emptied; with 6 types the
  // last one is dropped.
  const size_t shown = std::min(shownTypes.size(), contents.size());
  for (size_t i = 0; i < shown; ++i) {
    const int32_t actual = potion.GetStrength(shownTypes[i]);
    contents[i]->SetData(shownTypes[i], actual, Indication(actual, held, shownTypes[i]));
  }
  for (size_t i = shown; i < contents.size(); ++i)
    contents[i]->SetEmpty();
}

void Label::FillToPotion(const PotionData& potion) {
  const Engine::Ref<MagicType> active = potion.GetActiveEffect();
  for (const Engine::Ref<LabelContent>& row : contents) {
    const Engine::Ref<MagicType>& magic = row->Magic();
    const int32_t strength = magic ? potion.GetStrength(magic) : 0;
    if (strength < 1) continue;
    row->FillActual(strength);
    // The row has a type here, so a potion without an active effect marks no row.
    row->SetActiveInPotion(magic == active);
  }
}

bool Label::IsFilling() const {
  return std::any_of(contents.begin(), contents.end(), [](const Engine::Ref<LabelContent>& row) {
    // A row grows in its own Update, which does not run while its object is inactive; its flag
    // could stay set and hold up anyone waiting.
    return row->GetSceneObject().ActiveSelf() && row->IsFilling();
  });
}

void Label::Clear() {
  for (const Engine::Ref<LabelContent>& row : contents)
    row->SetEmpty();
}
