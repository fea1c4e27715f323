#pragma once

#include <cstdint>

#include "engine/animation/AnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TextField.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/PotionData.h"
#include "game/label/Label.h"

// The potion label in the shop: the rows (the first Label on its object or its active
// descendants when it wakes), a counter of the ingredients in ("2/3", hidden until set), the
// label mesh that shows the active effect's picture, and the animation that folds it on to
// the flask.
class WorldLabel : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  bool IsFilling() const { return label->IsFilling(); }
  void ShowIndication(const PotionData& potion, const Engine::Ref<Ingredient>& ingredient);
  // The rows start growing, and the label mesh's own material shows the picture of the
  // potion's active effect; without one the mesh keeps its picture.
  void FillToPotion(const PotionData& potion);
  // Empties the rows for the next customer, and the label mesh shows the blank picture set in
  // content (`blankPicture`), not the last potion's; without one it keeps its picture.
  void Clear();
  // Shows the counter as "current/max".
  void SetContentCount(int32_t current, int32_t max);
  void HideContentCount();
  // Whether the counter is shown: the label is ready to count what goes in.
  bool CountShown() const { return contentCounter->GetSceneObject().ActiveSelf(); }
  // Fires the animation trigger "LabelOn".
  void FoldOnToFlask();

  static void Reflect(Engine::ClassBuilder<WorldLabel>& c);

 protected:
  void Wake() override;

 private:
  Engine::Ref<Engine::TextField> contentCounter;
  Engine::Ref<Engine::AnimationController> animator;
  Engine::Ref<Engine::SkinnedMeshRenderer> effectLabel;
  Engine::Ref<Engine::Texture2D> blankPicture;
  Engine::Ref<Label> label;
};
