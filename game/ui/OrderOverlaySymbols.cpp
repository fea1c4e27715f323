/*
 * Puts the icon of the wanted type into a picture when an order is shown.
 */
#include "game/ui/OrderOverlaySymbols.h"

#include "engine/content/ClassBuilder.h"

void OrderOverlaySymbols::Reflect(Engine::ClassBuilder<OrderOverlaySymbols>& c) {
  c.Field("wanted", &OrderOverlaySymbols::wanted);
}

void OrderOverlaySymbols::ShowAfterEnter() {
  Engine::Image* picture = wanted.Get();
  const OrderDataSymbols* order = currentData.Get();
  // The order is tested first, so an instance without one skips the picture.
  const MagicType* type = order ? order->Wants() : nullptr;
  if (picture && type && type->Icon()) picture->SetSprite(type->Icon());
}
