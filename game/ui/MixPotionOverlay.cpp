/*
 * Switches the parts of the mixing screen as the potion progresses. Show resets them to the start,
 * ShowMixButton trades the drag hint for the button, and a click raises FillStarted and clears the
 * rest away.
 */
#include "game/ui/MixPotionOverlay.h"

#include "base/events/CentralBus.h"
#include "engine/content/ClassBuilder.h"
#include "game/core/Events.h"

void MixPotionOverlay::Reflect(Engine::ClassBuilder<MixPotionOverlay>& c) {
  c.Field("mixButton", &MixPotionOverlay::mixButton)
      .Field("dragHint", &MixPotionOverlay::dragHint)
      .Field("orderCopy", &MixPotionOverlay::orderCopy)
      .Method("ShowMixButton", &MixPotionOverlay::ShowMixButton)
      .Method("MixButtonClickedHandler", &MixPotionOverlay::MixButtonClickedHandler);
}

void MixPotionOverlay::Show() {
  // The parts are set on every opening because the last round left the button, hint and order copy
  // as its click did.
  BasePanel::Show();
  SetMixButtonVisible(false);
  SetDragHintVisible(true);
  SetOrderCopyVisible(true);
}

void MixPotionOverlay::ShowMixButton() {
  SetMixButtonVisible(true);
  SetDragHintVisible(false);
}

void MixPotionOverlay::MixButtonClickedHandler() {
  Tavik::Events::CentralBus::Raise(Tavik::Events::FillStarted{});
  // Hidden after the event is raised, so the button ends up hidden whatever a handler did to it
  // meanwhile. The drag hint already went in ShowMixButton.
  SetMixButtonVisible(false);
  SetOrderCopyVisible(false);
}

void MixPotionOverlay::SetMixButtonVisible(bool visible) {
  mixButton->GetSceneObject().SetActive(visible);
}

void MixPotionOverlay::SetDragHintVisible(bool visible) {
  if (Engine::Image* hint = dragHint.Get()) hint->GetSceneObject().SetActive(visible);
}

void MixPotionOverlay::SetOrderCopyVisible(bool visible) {
  if (OrderCopy* copy = orderCopy.Get()) copy->GetSceneObject().SetActive(visible);
}
