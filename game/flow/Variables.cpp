/*
 * Exposes the two groups of settings to content by key.
 */
#include "game/flow/Variables.h"

#include "engine/content/ClassBuilder.h"

void Variables::Reflect(Engine::ClassBuilder<Variables>& c) {
  c.Field("gameplay", &Variables::gameplay).Field("label", &Variables::label);
}
