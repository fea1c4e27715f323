#pragma once

#include <cstdint>
#include <vector>

#include "base/ui/BasePanel.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "game/ui/DayWords.h"

// The panel for a level that is won: the level mode listens to its next button's click to
// set up the next level. It shows the coins against the goal and counts the stars won up one
// after the other (in game time); after the last day of the list it celebrates, in words of
// its own in place of the usual ones. Content made before there were stars has none of these
// parts, and shows what it has.
class GameDonePanel final : public Tavik::Base::BasePanel {
 public:
  using Super = Tavik::Base::BasePanel;
  // The next button's own click event; NullReferenceError without the button.
  Engine::Event<>& OnNextClicked() const { return nextButton->OnClick(); }
  // The next button as set in content, or nullptr; for those who press it.
  const Engine::Button* NextButton() const { return nextButton.Get(); }

  // The time from one star to the next as they are counted up, in seconds of game time.
  static constexpr float kStarEvery = 0.4f;

  void ShowResult(int32_t coins, int32_t coinGoal, int32_t stars, bool celebrate);
  // How many stars are shown so far.
  int32_t StarsShown() const { return starsShown; }

  static void Reflect(Engine::ClassBuilder<GameDonePanel>& c);

 protected:
  void Update() override;

 private:
  void ShowStars(int32_t count);

  Engine::Ref<Engine::Button> nextButton;
  Engine::Ref<Engine::TextField> coinsText;
  Engine::Ref<DayWords> dayWords;
  Engine::Ref<Engine::SceneObject> words;
  Engine::Ref<Engine::SceneObject> celebrationWords;
  std::vector<Engine::Ref<Engine::SceneObject>> starIcons;  // the first, second and third
  int32_t starsWon = 0;
  int32_t starsShown = 0;
  float countingFor = 0.0f;
};
