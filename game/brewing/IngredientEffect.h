#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/brewing/MagicType.h"

// One magic effect of an ingredient, on the ingredient's object or on one of its
// descendants. Only a strength above 0 takes part: the ingredient ignores the others.
class IngredientEffect : public Engine::Component {
 public:
  using Super = Engine::Component;
  static void Reflect(Engine::ClassBuilder<IngredientEffect>& c);

  Engine::Ref<MagicType> magic;
  int32_t strength = 0;
};
