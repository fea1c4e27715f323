/*
 * Plays the shared timed reaction with a required glow: without glowFx it fails before the trigger
 * fires.
 */
#include "game/customers/GlowReaction.h"

#include "engine/content/ClassBuilder.h"

void GlowReaction::Reflect(Engine::ClassBuilder<GlowReaction>& c) {
  c.Field("glowFx", &GlowReaction::glowFx);
}

Engine::Routine GlowReaction::ReactCo() {
  return TriggerAndShowCo(kBeforeReaction, glowFx, kAfterReaction, "no glowFx set");
}
