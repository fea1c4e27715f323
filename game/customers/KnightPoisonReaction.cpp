#include "game/customers/KnightPoisonReaction.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Ref.h"
#include "engine/motion/AnimationController.h"

void KnightPoisonReaction::Reflect(Engine::ClassBuilder<KnightPoisonReaction>& c) {
  c.Base<CustomerReaction>();
}

Engine::Routine KnightPoisonReaction::ReactCo() {
  // Looked up before the first wait, so a knight made without one ends at once; the routine
  // touches only its locals after a wait.
  const Engine::Ref<Engine::AnimationController> animator = ReactionAnimator();
  co_await Engine::WaitForSeconds(kBeforeReaction);
  animator->SetTrigger("React");
  co_await Engine::WaitForSeconds(kAfterReaction);
}
