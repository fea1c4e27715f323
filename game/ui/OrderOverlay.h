#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "game/customers/OrderData.h"
#include "game/ui/OrderOverlayInstanceBase.h"
#include "game/ui/OrderOverlaySymbols.h"
#include "game/ui/OrderOverlayText.h"

// Shows the current customer's order through the instance for its kind: symbols or a typed
// line. An order of neither kind (or none) leaves the instance chosen for an earlier order,
// which is shown again with that order; before any order of a known kind nothing is shown.
class OrderOverlay final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // Shows a new order: its instance alone, from its start.
  void StartNewOrder(Engine::Ref<OrderData> orderData);
  // Hides the order until it is shown again after the flask pick.
  void HideOrder();
  void ShowAfterFlaskPick();
  // The order last passed to StartNewOrder, or nullptr.
  const OrderData* CurrentOrder() const { return currentOrder.Get(); }

  static void Reflect(Engine::ClassBuilder<OrderOverlay>& c);

 private:
  // Chooses the instance for the order's kind, if it has one.
  void Choose(OrderData* orderData);

  Engine::Ref<OrderOverlaySymbols> symbols;
  Engine::Ref<OrderOverlayText> text;
  Engine::Ref<OrderData> currentOrder;
  Engine::Ref<OrderOverlayInstanceBase> activeOverlayInstance;  // empty until a known kind
};
