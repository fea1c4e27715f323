#include "game/customers/NastyFireReaction.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/animation/AnimationController.h"
#include "game/core/Required.h"

void NastyFireReaction::Reflect(Engine::ClassBuilder<NastyFireReaction>& c) {
  c.Field("fireFx", &NastyFireReaction::fireFx);
}

Engine::Routine NastyFireReaction::ReactCo() {
  // Both looked up before the first wait, so a customer made without them ends at once; the
  // routine touches only its locals after a wait.
  const Engine::Ref<Engine::AnimationController> animator = ReactionAnimator();
  const Engine::Ref<Engine::SceneObject> fire =
      Required(fireFx, *this, "no fireFx set").GetSceneObject();
  co_await Engine::WaitForSeconds(kBeforeReaction);
  animator->SetTrigger("React");
  fire->SetActive(true);
  co_await Engine::WaitForSeconds(kAfterReaction);
}
