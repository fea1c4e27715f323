/*
 * Plays the shared timed reaction with a required fire effect; a missing fireFx ends it before the
 * trigger fires.
 */
#include "game/customers/NastyFireReaction.h"

#include "engine/content/ClassBuilder.h"

void NastyFireReaction::Reflect(Engine::ClassBuilder<NastyFireReaction>& c) {
  c.Field("fireFx", &NastyFireReaction::fireFx);
}

Engine::Routine NastyFireReaction::ReactCo() {
  return TriggerAndShowCo(kBeforeReaction, fireFx, kAfterReaction, "no fireFx set");
}
