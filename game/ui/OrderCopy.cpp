/*
 * Copies the order overlay's current order into a text and an icon. The order is read when the
 * object is enabled; a later change shows only after it is enabled again or Show is called.
 */
#include "game/ui/OrderCopy.h"

#include <string>

#include "base/ui/UiManager.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/brewing/MagicType.h"
#include "game/customers/OrderDataText.h"
#include "game/ui/OrderOverlay.h"

void OrderCopy::Reflect(Engine::ClassBuilder<OrderCopy>& c) {
  c.Field("words", &OrderCopy::words)
      .Field("icon", &OrderCopy::icon)
      .Field("typeNames", &OrderCopy::typeNames);
}

void OrderCopy::OnEnable() {
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Existing();
  const OrderOverlay* overlay = ui ? ui->GetOverlay<OrderOverlay>() : nullptr;
  // Without a UI manager or an order overlay this passes nullptr, which hides both parts instead
  // of leaving an old order.
  Show(overlay ? overlay->CurrentOrder() : nullptr);
}

void OrderCopy::Show(const OrderData* order) {
  const MagicType* wanted = order ? order->Wants() : nullptr;
  const auto* typed = dynamic_cast<const OrderDataText*>(order);
  std::string said;
  if (typeNames && wanted) said = wanted->Title();
  if (!typeNames && typed) said = typed->ask;
  // With typeNames off, a typed order gets no icon even if it wants a type, and an order of
  // another kind gets the icon without words.
  Engine::Sprite* picture = wanted && (typeNames || !typed) ? wanted->Icon() : nullptr;
  if (Engine::TextField* field = words.Get()) {
    field->SetText(said);
    field->GetSceneObject().SetActive(!said.empty());
  }
  if (Engine::Image* image = icon.Get()) {
    image->SetSprite(picture);
    image->GetSceneObject().SetActive(picture != nullptr);
  }
}
