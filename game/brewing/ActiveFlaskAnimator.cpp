/*
 * Turns each step of the flask's journey into one trigger on the controller that Wake finds on
 * this object, so Wake must have run before the first step. It keeps no record of the current
 * step: the caller decides the order.
 */
#include "game/brewing/ActiveFlaskAnimator.h"

#include "engine/content/ClassBuilder.h"
#include "game/brewing/Flask.h"

void ActiveFlaskAnimator::Reflect(Engine::ClassBuilder<ActiveFlaskAnimator>& c) {
  c.Field("flaskHat", &ActiveFlaskAnimator::flaskHat);
}

void ActiveFlaskAnimator::Wake() {
  animator = GetComponent<Engine::AnimationController>();
}

void ActiveFlaskAnimator::Restart() {
  animator->SetTrigger("Idle");
}

void ActiveFlaskAnimator::PickFromCounter() {
  animator->SetTrigger("Move");
}

void ActiveFlaskAnimator::FillInCauldron() {
  animator->SetTrigger("Fill");
}

void ActiveFlaskAnimator::Present() {
  animator->SetTrigger("Filled");
}

void ActiveFlaskAnimator::PutLabelBackOn() {
  animator->SetTrigger("Labeled");
}

void ActiveFlaskAnimator::SetFlask(Flask& flask) {
  flask.GetTransform().SetParent(&flaskHat.Value());
}
