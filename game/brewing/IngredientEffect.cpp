/*
 * Makes an effect's magic type and strength available to content by name.
 */
#include "game/brewing/IngredientEffect.h"

#include "engine/content/ClassBuilder.h"

void IngredientEffect::Reflect(Engine::ClassBuilder<IngredientEffect>& c) {
  c.Field("magic", &IngredientEffect::magic).Field("strength", &IngredientEffect::strength);
}
