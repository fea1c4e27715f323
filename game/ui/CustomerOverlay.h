#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The overlay shown while the customer waits for the order to be taken: it carries the
// take-order button. Its take-order event is the button's own click event, so everything
// added to it hears every click of the button.
class CustomerOverlay final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // The take-order button's click event, from the overlay's wake on (the same event, not a
  // copy). NullReferenceError before the overlay woke, or once the button is gone.
  Engine::Event<>& TakeOrderClicked() const { return takeOrderClicked->OnClick(); }
  // The take-order button as set in content, or nullptr; for those who press it.
  const Engine::Button* TakeOrderButton() const { return takeOrderBtn.Get(); }

  // The overlay's own listener to the take-order click; it does nothing.
  void TakeOrderClickedHandler() {}

  static void Reflect(Engine::ClassBuilder<CustomerOverlay>& c);

 protected:
  void Wake() override;

 private:
  Engine::Ref<Engine::Button> takeOrderBtn;
  // The button whose click event the take-order event is; set on wake.
  Engine::Ref<Engine::Button> takeOrderClicked;
};
