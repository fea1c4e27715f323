#pragma once

#include <string>

#include "game/customers/OrderData.h"

// An order the customer says as a line of text. Content: {"type": "OrderDataText",
// "name": "AskForFire", "ask": "Something hot, please!"}.
class OrderDataText : public OrderData {
 public:
  static void Reflect(Engine::ClassBuilder<OrderDataText>& c);

  // The line the customer says.
  std::string ask;
};
