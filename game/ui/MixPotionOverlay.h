#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/OrderCopy.h"

// The overlay shown while the potion is mixed. Its mix button appears only when the level
// says every ingredient is in, and goes again when it is pressed or the overlay reopens, so
// one press starts one filling. Its drag hint (optional) asks for ingredients only while the
// flask takes more: it goes when the mix button comes, and is back when the overlay reopens.
// Its copy of the order (optional) shows until the mix is pressed, as the order's bubble does.
class MixPotionOverlay final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // Shows the overlay without the mix button.
  void Show() override;
  void ShowMixButton();
  // The flask is full: nothing more is to be dragged in.
  void HideDragHint() { SetDragHintVisible(false); }
  // The mix button as set in content, or nullptr; for those who press it.
  const Engine::Button* MixButton() const { return mixButton.Get(); }
  // Bound in content to the mix button's click: announces that the filling starts, then
  // hides the button.
  void MixButtonClickedHandler();

  static void Reflect(Engine::ClassBuilder<MixPotionOverlay>& c);

 private:
  void SetMixButtonVisible(bool visible);
  void SetDragHintVisible(bool visible);
  void SetOrderCopyVisible(bool visible);

  Engine::Ref<Engine::Button> mixButton;
  Engine::Ref<Engine::Image> dragHint;
  Engine::Ref<OrderCopy> orderCopy;
};
