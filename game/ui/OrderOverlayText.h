#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TypewriterEffect.h"
#include "game/customers/OrderDataText.h"
#include "game/ui/OrderOverlayInstance.h"

// Shows an order of words: the customer's line is typed out letter by letter, with an arrow
// pointing down (at the flasks) until the flask is picked and up (at the customer) after.
class OrderOverlayText final : public OrderOverlayInstance<OrderDataText> {
 public:
  using Super = OrderOverlayInstance<OrderDataText>;
  // Types the order's line from its first letter, pointing down.
  void ShowAfterEnter() override;
  // Points up; the line stays as it is.
  void ShowAfterFlaskPick() override;
  // The field the line is typed into.
  const Engine::TextField* AskText() const { return askText.Get(); }

  static void Reflect(Engine::ClassBuilder<OrderOverlayText>& c);

 private:
  void PointDown(bool down);

  Engine::Ref<Engine::TextField> askText;  // where the typewriter types; not set here
  Engine::Ref<Engine::TypewriterEffect> typewriter;
  Engine::Ref<Engine::Image> arrowDown;
  Engine::Ref<Engine::Image> arrowUp;
};
