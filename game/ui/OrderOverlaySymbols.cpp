#include "game/ui/OrderOverlaySymbols.h"

#include "engine/content/ClassBuilder.h"

void OrderOverlaySymbols::Reflect(Engine::ClassBuilder<OrderOverlaySymbols>& c) {
  c.Field("wanted", &OrderOverlaySymbols::wanted);
}

void OrderOverlaySymbols::Wake() {
  if (const Engine::Image* picture = wanted.Get()) madeSprite = picture->Sprite();
}

void OrderOverlaySymbols::ShowAfterEnter() {
  Engine::Image* picture = wanted.Get();
  if (!picture) return;
  const OrderDataSymbols* order = currentData.Get();
  const MagicType* type = order ? order->Wants() : nullptr;
  picture->SetSprite(type && type->Icon() ? type->Icon() : madeSprite.Get());
}
