#pragma once

#include "game/customers/OrderData.h"

// An order shown as symbols rather than words. Content: {"type": "OrderDataSymbols"}.
class OrderDataSymbols : public OrderData {
 public:
  static void Reflect(Engine::ClassBuilder<OrderDataSymbols>& c);
};
