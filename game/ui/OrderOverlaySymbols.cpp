/*
 * Puts the icons of an order's wanted and avoided types into two optional pictures. Waking records
 * the wanted picture's own sprite, which later orders without an icon fall back to.
 */
#include "game/ui/OrderOverlaySymbols.h"

#include "engine/content/ClassBuilder.h"

void OrderOverlaySymbols::Reflect(Engine::ClassBuilder<OrderOverlaySymbols>& c) {
  c.Field("wanted", &OrderOverlaySymbols::wanted).Field("avoided", &OrderOverlaySymbols::avoided);
}

void OrderOverlaySymbols::Wake() {
  if (const Engine::Image* picture = wanted.Get()) madeSprite = picture->Sprite();
}

void OrderOverlaySymbols::ShowAfterEnter() {
  const OrderDataSymbols* order = currentData.Get();
  // Done before the early return below, so the avoided picture is updated even where there is no
  // wanted one.
  ShowAvoided(order);
  Engine::Image* picture = wanted.Get();
  if (!picture) return;
  const MagicType* type = order ? order->Wants() : nullptr;
  picture->SetSprite(type && type->Icon() ? type->Icon() : madeSprite.Get());
}

void OrderOverlaySymbols::ShowAvoided(const OrderDataSymbols* order) {
  Engine::Image* picture = avoided.Get();
  if (!picture) return;
  const MagicType* type = order ? order->Avoids() : nullptr;
  const bool shown = type && type->Icon();
  if (shown) picture->SetSprite(type->Icon());
  picture->GetSceneObject().SetActive(shown);
}
