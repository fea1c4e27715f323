#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Engine {
class AnimationController;
template <class T>
class ClassBuilder;
}  // namespace Engine

// How a customer reacts to the potion it drinks: one reaction on the customer's own object,
// chosen when the customer was made, whatever the potion or the order.
class CustomerReaction : public Engine::Behaviour {
 public:
  // A new routine on every call that plays the reaction and ends when it is over. It does
  // nothing until it is started; it is started by the customer, which owns it.
  virtual Engine::Routine ReactCo() = 0;

  static void Reflect(Engine::ClassBuilder<CustomerReaction>& c);

 protected:
  // The character's animation that plays a reaction (trigger "React"): the first controller
  // on this object or its active descendants. NullReferenceError naming this object when
  // there is none, so the reaction ends at once with that in the log.
  Engine::AnimationController& ReactionAnimator() const;
};
