/*
 * Adds the spoken line to the content fields OrderData reflects.
 */
#include "game/customers/OrderDataText.h"

#include "engine/content/ClassBuilder.h"

void OrderDataText::Reflect(Engine::ClassBuilder<OrderDataText>& c) {
  c.Base<OrderData>().Field("ask", &OrderDataText::ask);
}
