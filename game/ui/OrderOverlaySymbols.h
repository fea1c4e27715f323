#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/customers/OrderDataSymbols.h"
#include "game/ui/OrderOverlayInstance.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// Shows an order of symbols: the symbols are the instance's own content, shown as they are,
// except that the `wanted` picture (optional) takes the icon of the type the order wants. An
// order that wants no type, or a type without an icon, shows the picture as content made it,
// not an icon an earlier order put there. The `avoided` picture (optional) shows the icon of a
// type the order avoids, struck through by its children; its object is shown only for an order
// that avoids a type with an icon.
class OrderOverlaySymbols final : public OrderOverlayInstance<OrderDataSymbols> {
 public:
  using Super = OrderOverlayInstance<OrderDataSymbols>;
  void ShowAfterEnter() override;
  void ShowAfterFlaskPick() override {}

  static void Reflect(Engine::ClassBuilder<OrderOverlaySymbols>& c);

 protected:
  void Wake() override;

 private:
  void ShowAvoided(const OrderDataSymbols* order);

  Engine::Ref<Engine::Image> wanted;
  Engine::Ref<Engine::Image> avoided;
  Engine::Ref<Engine::Sprite> madeSprite;  // the picture's own, kept when the instance wakes
};
