#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The panel for a level that is won: the level mode listens to its next button's click to
// set up the next level.
class GameDonePanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // The next button's own click event; NullReferenceError without the button.
  Engine::Event<>& OnNextClicked() const { return nextButton->OnClick(); }
  // The next button as set in content, or nullptr; for those who press it.
  const Engine::Button* NextButton() const { return nextButton.Get(); }

  static void Reflect(Engine::ClassBuilder<GameDonePanel>& c);

 private:
  Engine::Ref<Engine::Button> nextButton;
};
