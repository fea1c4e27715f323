/*
 * Makes the button set in content the source of the take-order event when the overlay wakes.
 */
#include "game/ui/CustomerOverlay.h"

#include "engine/content/ClassBuilder.h"

void CustomerOverlay::Reflect(Engine::ClassBuilder<CustomerOverlay>& c) {
  c.Field("takeOrderBtn", &CustomerOverlay::takeOrderBtn)
      .Method("TakeOrderClickedHandler", &CustomerOverlay::TakeOrderClickedHandler);
}

void CustomerOverlay::Wake() {
  takeOrderClicked = takeOrderBtn;
  // TakeOrderClicked() reads takeOrderClicked, so the assignment above has to come first.
  TakeOrderClicked().AddListener(
      Engine::Callback<>(this, &CustomerOverlay::TakeOrderClickedHandler));
}
