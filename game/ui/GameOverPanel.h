#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The panel shown when the game is over: the level mode listens to its retry button's
// click to build the level again.
class GameOverPanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // The retry button's own click event; NullReferenceError without the button.
  Engine::Event<>& OnRetryClicked() const { return retryButton->OnClick(); }
  // The retry button as set in content, or nullptr; for those who press it.
  const Engine::Button* RetryButton() const { return retryButton.Get(); }

  static void Reflect(Engine::ClassBuilder<GameOverPanel>& c);

 private:
  Engine::Ref<Engine::Button> retryButton;
};
