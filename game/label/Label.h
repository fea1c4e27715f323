#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/MagicType.h"
#include "game/brewing/PotionData.h"
#include "game/label/LabelContent.h"

// The list of rows of the potion label, top row first. Rows are assigned by position: the
// potion's types in potion order, then the new types an ingredient would bring, which is the
// order the potion's entries would stand in once the ingredient went in.
class Label : public Engine::Behaviour {
 public:
  // Shows the potion's strengths and, with an ingredient, the strengths it would bring; the
  // rows left over are emptied, the types beyond the last row are not shown. A destroyed
  // ingredient counts as none.
  void ShowIndication(const PotionData& potion, const Engine::Ref<Ingredient>& ingredient);
  // Starts every row whose type the potion has growing to its strength and marks whether it
  // is the active effect; rows the potion has none of are left as they are, marker included.
  void FillToPotion(const PotionData& potion);
  // Whether a row whose own object is active (whatever its parents) is growing.
  bool IsFilling() const;
  // Empties every row; growths that run are left to run.
  void Clear();

  static void Reflect(Engine::ClassBuilder<Label>& c);

 protected:
  // Gathers the rows on this object and its active descendants, ordered by their local
  // height, highest first; rows of equal height keep their hierarchy order.
  void Wake() override;
  void FirstFrame() override;

 private:
  std::vector<Engine::Ref<LabelContent>> contents;
  std::vector<Engine::Ref<MagicType>> shownTypes;  // kept so showing allocates only to grow
};
