/*
 * Runs the timed course that reactions share: look up animator and effect, wait, fire the trigger,
 * show the effect, call the Triggered hook, wait again. What is needed after the first wait is
 * held in locals beforehand.
 */
#include "game/customers/CustomerReaction.h"

#include "engine/content/ClassBuilder.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"
#include "game/core/Required.h"

void CustomerReaction::Reflect(Engine::ClassBuilder<CustomerReaction>& c) {
  c.Field("magic", &CustomerReaction::magic).Field("trigger", &CustomerReaction::trigger);
}

Engine::AnimationController& CustomerReaction::ReactionAnimator() const {
  return Required(GetComponentInChildren<Engine::AnimationController>(), *this,
                  "no AnimationController on its object or its active descendants");
}

Engine::Routine CustomerReaction::TriggerAndShowCo(double before,
                                                   Engine::Ref<Engine::Transform> effect,
                                                   double after, const char* missing) {
  const Engine::Ref<Engine::AnimationController> animator = ReactionAnimator();
  if (missing) Required(effect, *this, missing);
  const Engine::Ref<Engine::SceneObject> shown = effect ? &effect->GetSceneObject() : nullptr;
  // A copy, because the member goes away with the component if that is destroyed during the wait.
  const std::string fired = trigger;
  const Engine::Ref<CustomerReaction> self = this;  // the routine may outlive this component
  co_await Engine::WaitForSeconds(before);
  animator->SetTrigger(fired);
  if (shown) shown->SetActive(true);
  // The hook is a virtual call on the component, so it is skipped once that is gone; the trigger
  // and effect above do without it.
  if (self) self->Triggered();
  co_await Engine::WaitForSeconds(after);
}
