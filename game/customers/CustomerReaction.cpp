#include "game/customers/CustomerReaction.h"

#include "engine/content/ClassBuilder.h"
#include "engine/animation/AnimationController.h"
#include "game/core/Required.h"

Engine::AnimationController& CustomerReaction::ReactionAnimator() const {
  return Required(GetComponentInChildren<Engine::AnimationController>(), *this,
                  "no AnimationController on its object or its active descendants");
}
