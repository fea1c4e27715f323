#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The panel for a level that is won, with a button to go on to the next one; the game does not
// show it yet.
class GameDonePanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // The next button's own click event; NullReferenceError without the button.
  Engine::Event<>& OnNextClicked() const { return nextButton->OnClick(); }

  static void Reflect(Engine::ClassBuilder<GameDonePanel>& c);

 private:
  Engine::Ref<Engine::Button> nextButton;
};
