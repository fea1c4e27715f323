#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimationController.h"
#include "game/brewing/MagicType.h"
#include "game/customers/CustomerReaction.h"
#include "game/customers/OrderData.h"

// A character of the level who enters, orders, catches the filled flask, drinks and reacts.
// It only plays its animations when asked and runs its reaction; the level decides when.
//
// It may also show what it thinks of the potion: `pleased` (for the one it ordered) and
// `disappointed` (for any other) are objects below it, inactive until then, each with its own
// sign, words and sound.
class Customer : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // What this customer orders, as set in content (nullptr when none is).
  OrderData* GetOrder() const { return order.Get(); }
  // The attachment point in the character's hand the caught flask hangs from.
  Engine::Transform* FlaskInHandHat() const { return flaskInHandHat.Get(); }

  // Fire the animation triggers "Order", "Catch" and "Drink".
  void Order();
  void Catch();
  void Drink();
  // Plays the reaction to a potion whose strongest effect is `potion` (empty: a potion without
  // effect) as a routine of this customer, and ends when it has ended: the reaction on this
  // customer's own object made for that type, else the first made for no type (descendants
  // are not searched); without either it ends at once.
  Engine::Routine ReactCo(Engine::Ref<MagicType> potion = {});
  // The reaction ReactCo would play for that potion, or nullptr.
  CustomerReaction* ReactionTo(const MagicType* potion) const;
  // The reaction the last ReactCo played and the type it was given; nullptr before (and for
  // a ReactCo that found no reaction, or a potion without effect).
  const CustomerReaction* LastReaction() const { return lastReaction.Get(); }
  const MagicType* LastPotion() const { return lastPotion.Get(); }

  // Shows the customer pleased with the potion, or disappointed in it; a customer made
  // without that object shows nothing.
  void ShowVerdict(bool pleasedWithIt);
  // Takes the verdict away again (the level does once the reaction is over).
  void HideVerdict();

  static void Reflect(Engine::ClassBuilder<Customer>& c);

 private:
  Engine::Ref<Engine::AnimationController> animator;
  Engine::Ref<OrderData> order;
  Engine::Ref<Engine::Transform> flaskInHandHat;
  Engine::Ref<Engine::Transform> pleased;
  Engine::Ref<Engine::Transform> disappointed;

  Engine::Ref<CustomerReaction> lastReaction;
  Engine::Ref<MagicType> lastPotion;
};
