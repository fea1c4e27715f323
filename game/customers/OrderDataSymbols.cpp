/*
 * Registers the symbol order with just the fields OrderData reflects.
 */
#include "game/customers/OrderDataSymbols.h"

#include "engine/content/ClassBuilder.h"

void OrderDataSymbols::Reflect(Engine::ClassBuilder<OrderDataSymbols>& c) {
  c.Base<OrderData>();
}
