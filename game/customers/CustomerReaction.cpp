/*
 * Finds the controller a reaction plays on, searching anew on every call, and lets Required turn a
 * missing one into an error.
 */
#include "game/customers/CustomerReaction.h"

#include "engine/content/ClassBuilder.h"
#include "engine/motion/AnimationController.h"
#include "game/Required.h"

void CustomerReaction::Reflect(Engine::ClassBuilder<CustomerReaction>& c) {
  c.Base<Engine::Behaviour>();
}

Engine::AnimationController& CustomerReaction::ReactionAnimator() const {
  return Required(GetComponentInChildren<Engine::AnimationController>(), *this,
                  "no AnimationController on its object or its active descendants");
}
