#pragma once

#include "game/customers/OrderDataSymbols.h"
#include "game/ui/OrderOverlayInstance.h"

// Shows an order of symbols: the symbols are the instance's own content, shown as they are,
// so showing it again needs nothing more.
class OrderOverlaySymbols final : public OrderOverlayInstance<OrderDataSymbols> {
 public:
  using Super = OrderOverlayInstance<OrderDataSymbols>;
  void ShowAfterEnter() override {}
  void ShowAfterFlaskPick() override {}
};
