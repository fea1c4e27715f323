#include "game/customers/FloatAwayReaction.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"

void FloatAwayReaction::Reflect(Engine::ClassBuilder<FloatAwayReaction>& c) {
  c.Field("height", &FloatAwayReaction::height);
}

Engine::Routine FloatAwayReaction::ReactCo() {
  return TriggerAndShowCo(kBeforeReaction, nullptr, kAfterReaction);
}

// Eased both ways, so the customer lifts off gently and comes to rest in the air. The tween
// dies with the customer's transform.
void FloatAwayReaction::Triggered() {
  Engine::Transform& customer = GetTransform();
  Engine::TweenRunner::Current()
      .MoveLocal(customer, customer.LocalPosition() + Engine::Vector3{0, height, 0},
                 static_cast<float>(kAfterReaction))
      .SetEase(Engine::Ease::InOutQuad);
}
