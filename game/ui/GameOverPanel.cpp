/*
 * Switches the words of an ended attempt: ShowWhy leaves at most one reason active, and ShowCoins
 * fills or clears the coins line, independently of the reason.
 */
#include "game/ui/GameOverPanel.h"

#include "engine/content/ClassBuilder.h"
#include "game/core/Required.h"

void GameOverPanel::Reflect(Engine::ClassBuilder<GameOverPanel>& c) {
  c.Field("retryButton", &GameOverPanel::retryButton)
      .Field("coinsShortWords", &GameOverPanel::coinsShortWords)
      .Field("outOfIngredientsWords", &GameOverPanel::outOfIngredientsWords)
      .Field("dayOverWords", &GameOverPanel::dayOverWords)
      .Field("coinsText", &GameOverPanel::coinsText)
      .Field("dayWords", &GameOverPanel::dayWords);
}

void GameOverPanel::ShowWhy(Why why) const {
  coinsShortWords->SetActive(why == Why::CoinsShort);
  outOfIngredientsWords->SetActive(why == Why::OutOfIngredients);
  if (Engine::SceneObject* dayOver = dayOverWords.Get()) dayOver->SetActive(why == Why::DayOver);
}

// A day that deals in no coins has none to tell of.
void GameOverPanel::ShowCoins(int32_t coins, int32_t coinGoal) const {
  Engine::TextField* text = coinsText.Get();
  if (!text) return;
  // Only 0 coins with no goal clear the line, so that no words from an earlier attempt stay; 0
  // coins against a goal of 50 are still told. dayWords is needed only when there is something to
  // tell.
  if (coins > 0 || coinGoal > 0)
    Required(dayWords, *this, "no dayWords").ShowCoins(*text, coins, coinGoal);
  else
    text->SetText("");
}
