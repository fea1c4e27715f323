#pragma once

#include <cstdint>

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/ui/DayWords.h"

// The panel shown when the game is over: the level mode listens to its retry button's
// click to build the level again, and has it say why the attempt ended, each reason being
// words of its own in content. The words for the end of the day are optional (content made
// before there were any has none): without them that reason shows no words.
class GameOverPanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // Why an attempt ended: the coins fell short of the level's goal, the ingredients ran out,
  // or the last customer was served in a level without a goal.
  enum class Why { CoinsShort, OutOfIngredients, DayOver };

  // The retry button's own click event; NullReferenceError without the button.
  Engine::Event<>& OnRetryClicked() const { return retryButton->OnClick(); }
  // The retry button as set in content, or nullptr; for those who press it.
  const Engine::Button* RetryButton() const { return retryButton.Get(); }
  // Shows the words for `why` and hides the others; NullReferenceError without the words for
  // the coins or for the ingredients.
  void ShowWhy(Why why) const;
  // Shows the coins of the attempt against the goal, where the content has words for them.
  void ShowCoins(int32_t coins, int32_t coinGoal) const;

  static void Reflect(Engine::ClassBuilder<GameOverPanel>& c);

 private:
  Engine::Ref<Engine::Button> retryButton;
  Engine::Ref<Engine::SceneObject> coinsShortWords;
  Engine::Ref<Engine::SceneObject> outOfIngredientsWords;
  Engine::Ref<Engine::SceneObject> dayOverWords;
  Engine::Ref<Engine::TextField> coinsText;
  Engine::Ref<DayWords> dayWords;
};
