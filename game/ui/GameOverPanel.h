#pragma once

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

// The panel shown when the game is over: the level mode listens to its retry button's
// click to build the level again, and has it say why the attempt ended, each reason being
// words of its own in content.
class GameOverPanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // The retry button's own click event; NullReferenceError without the button.
  Engine::Event<>& OnRetryClicked() const { return retryButton->OnClick(); }
  // The retry button as set in content, or nullptr; for those who press it.
  const Engine::Button* RetryButton() const { return retryButton.Get(); }
  // Shows the words for running out of ingredients, or those for falling short of the
  // coins, and hides the others; NullReferenceError without them.
  void ShowWhy(bool ranOutOfIngredients) const;

  static void Reflect(Engine::ClassBuilder<GameOverPanel>& c);

 private:
  Engine::Ref<Engine::Button> retryButton;
  Engine::Ref<Engine::SceneObject> coinsShortWords;
  Engine::Ref<Engine::SceneObject> outOfIngredientsWords;
};
