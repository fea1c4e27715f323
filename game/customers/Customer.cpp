/*
 * Turns the level's requests into animation triggers, a reaction routine and a verdict object
 * switched on or off. ReactCo picks its reaction through ReactionTo, records it with the potion's
 * type, then waits for it to end.
 */
#include "game/customers/Customer.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "game/customers/CustomerReaction.h"

void Customer::Reflect(Engine::ClassBuilder<Customer>& c) {
  c.Field("animator", &Customer::animator)
      .Field("order", &Customer::order)
      .Field("flaskInHandHat", &Customer::flaskInHandHat)
      .Field("pleased", &Customer::pleased)
      .Field("disappointed", &Customer::disappointed);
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

CustomerReaction* Customer::ReactionTo(const MagicType* potion) const {
  CustomerReaction* fallback = nullptr;
  for (CustomerReaction* reaction : GetSceneObject().GetComponents<CustomerReaction>()) {
    // An exact match wins at once, even when an untyped reaction came earlier in the list; that
    // one is only kept as the fallback.
    if (potion && reaction->Magic() == potion) return reaction;
    if (!fallback && !reaction->Magic()) fallback = reaction;
  }
  return fallback;
}

Engine::Routine Customer::ReactCo(Engine::Ref<MagicType> potion) {
  CustomerReaction* reaction = ReactionTo(potion.Get());
  // Recorded before the wait, so both can be read while the reaction still plays; finding no
  // reaction clears the previous one.
  lastReaction = reaction;
  lastPotion = potion;
  if (reaction) co_await StartRoutine(reaction->ReactCo());
}

void Customer::ShowVerdict(bool pleasedWithIt) {
  const Engine::Ref<Engine::Transform>& shown = pleasedWithIt ? pleased : disappointed;
  if (shown) shown->GetSceneObject().SetActive(true);
}

void Customer::HideVerdict() {
  // Both are switched off because the customer does not remember which one it showed.
  for (const Engine::Ref<Engine::Transform>& verdict : {pleased, disappointed})
    if (verdict) verdict->GetSceneObject().SetActive(false);
}
