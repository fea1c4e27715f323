#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/motion/AnimationController.h"
#include "game/customers/OrderData.h"

// A character of the level who enters, orders, catches the filled flask, drinks and reacts.
// It only plays its animations when asked and runs its reaction; the level decides when.
class Customer : public Engine::Behaviour {
 public:
  // What this customer orders, as set in content (nullptr when none is).
  OrderData* GetOrder() const { return order.Get(); }
  // The attachment point in the character's hand the caught flask hangs from.
  Engine::Transform* FlaskInHandHat() const { return flaskInHandHat.Get(); }

  // Fire the animation triggers "Order", "Catch" and "Drink".
  void Order();
  void Catch();
  void Drink();
  // Plays the reaction on this customer's own object (its descendants are not searched) as a
  // routine of this customer, and ends when it has ended; without a reaction it ends at once.
  Engine::Routine ReactCo();

  static void Reflect(Engine::ClassBuilder<Customer>& c);

 private:
  Engine::Ref<Engine::AnimationController> animator;
  Engine::Ref<OrderData> order;
  Engine::Ref<Engine::Transform> flaskInHandHat;
};
