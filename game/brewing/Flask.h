#pragma once

#include <cstdint>

#include "base/math/MinMax.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/brewing/FlaskLabel.h"
#include "game/brewing/IngredientCount.h"
#include "game/brewing/MagicType.h"

namespace Engine {
class TouchSelector;
}  // namespace Engine

// A bottle on the counter. Its size is how many ingredients the potion for it needs. It shows
// a liquid whose level drives the "_Fullness" number of the liquid renderer's own material
// (liquidMinMax maps empty..full onto it) and hides the liquid while empty; its label is the
// first FlaskLabel on its object or its active descendants when it wakes.
class Flask : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int32_t Size() const { return size.value; }

  // Bound in content to the touch selection's report that the flask was picked; announces
  // it. The selector is not used.
  void SelectedHandler(Engine::Ref<Engine::TouchSelector> selector);

  void SetLabeActive(bool active);
  // Sets the liquid level, 0 (empty) to 1 (full); values outside are clamped and
  // not-a-number counts as empty.
  void SetLiquid(float normalizedAmount);
  // After `delay` seconds, lowers the liquid from its level then to empty over `duration`
  // seconds of game time. Returns at once; the liquid is hidden at the end.
  void Drink(float duration, float delay);
  // Puts the label picture of that type on the label; without a type the label is kept.
  void SetLabel(const Engine::Ref<MagicType>& magicType);

  static void Reflect(Engine::ClassBuilder<Flask>& c);

 protected:
  void Wake() override;

 private:
  IngredientCount size;
  Engine::Ref<Engine::MeshRenderer> liquid;
  Tavik::Base::MinMax liquidMinMax;
  Engine::Ref<FlaskLabel> label;
  float normalizedLiquid = 0.0f;
};
