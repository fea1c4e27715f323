/*
 * Routes an order to the instance that can show it. StartNewOrder picks the instance by the
 * order's dynamic type and starts it. HideOrder and ShowAfterFlaskPick then act on the same choice
 * through activeOverlayInstance, and do nothing while it is empty.
 */
#include "game/ui/OrderOverlay.h"

#include "engine/content/ClassBuilder.h"
#include "game/customers/OrderDataSymbols.h"
#include "game/customers/OrderDataText.h"

void OrderOverlay::Reflect(Engine::ClassBuilder<OrderOverlay>& c) {
  c.Field("symbols", &OrderOverlay::symbols)
      .Field("text", &OrderOverlay::text)
      .Method("StartNewOrder", &OrderOverlay::StartNewOrder)
      .Method("HideOrder", &OrderOverlay::HideOrder)
      .Method("ShowAfterFlaskPick", &OrderOverlay::ShowAfterFlaskPick);
}

void OrderOverlay::StartNewOrder(Engine::Ref<OrderData> orderData) {
  currentOrder = orderData;
  Choose(orderData.Get());
  // Both are hidden before the chosen one is shown, so a symbols order that follows a text order
  // leaves no text on screen.
  symbols->GetSceneObject().SetActive(false);
  text->GetSceneObject().SetActive(false);
  OrderOverlayInstanceBase* shown = activeOverlayInstance.Get();
  if (!shown) return;
  shown->GetSceneObject().SetActive(true);
  shown->ShowAfterEnter();
}

void OrderOverlay::Choose(OrderData* orderData) {
  if (auto* symbolsOrder = dynamic_cast<OrderDataSymbols*>(orderData)) {
    // The order is stored here, before StartNewOrder calls ShowAfterEnter, which reads it.
    symbols->Init(symbolsOrder);
    activeOverlayInstance = symbols;
  } else if (auto* textOrder = dynamic_cast<OrderDataText*>(orderData)) {
    text->Init(textOrder);
    activeOverlayInstance = text;
  }
}

void OrderOverlay::HideOrder() {
  if (OrderOverlayInstanceBase* shown = activeOverlayInstance.Get())
    shown->GetSceneObject().SetActive(false);
}

void OrderOverlay::ShowAfterFlaskPick() {
  OrderOverlayInstanceBase* shown = activeOverlayInstance.Get();
  if (!shown) return;
  shown->GetSceneObject().SetActive(true);
  shown->ShowAfterFlaskPick();
}
