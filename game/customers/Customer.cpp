/*
 * Passes each request on as an animation trigger without checking what was played before, so the
 * caller keeps the order. ReactCo looks up the reaction when it runs and waits for it as a nested
 * routine.
 */
#include "game/customers/Customer.h"

#include "engine/content/ClassBuilder.h"
#include "game/customers/CustomerReaction.h"

void Customer::Reflect(Engine::ClassBuilder<Customer>& c) {
  c.Base<Engine::Behaviour>()
      .Field("animator", &Customer::animator)
      .Field("order", &Customer::order)
      .Field("flaskInHandHat", &Customer::flaskInHandHat);
}

void Customer::Order() {
  animator->SetTrigger("Order");
}

void Customer::Catch() {
  animator->SetTrigger("Catch");
}

void Customer::Drink() {
  animator->SetTrigger("Drink");
}

Engine::Routine Customer::ReactCo() {
  CustomerReaction* reaction = GetComponent<CustomerReaction>();
  if (!reaction) co_return;
  co_await StartRoutine(reaction->ReactCo());
}
