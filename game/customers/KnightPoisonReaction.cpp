/*
 * Plays the shared timed reaction with its trigger alone, without an effect object.
 */
#include "game/customers/KnightPoisonReaction.h"

Engine::Routine KnightPoisonReaction::ReactCo() {
  return TriggerAndShowCo(kBeforeReaction, nullptr, kAfterReaction);
}
