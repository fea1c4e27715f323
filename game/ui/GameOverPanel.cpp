#include "game/ui/GameOverPanel.h"

#include "engine/content/ClassBuilder.h"
#include "game/ui/CoinWords.h"

void GameOverPanel::Reflect(Engine::ClassBuilder<GameOverPanel>& c) {
  c.Field("retryButton", &GameOverPanel::retryButton)
      .Field("coinsShortWords", &GameOverPanel::coinsShortWords)
      .Field("outOfIngredientsWords", &GameOverPanel::outOfIngredientsWords)
      .Field("dayOverWords", &GameOverPanel::dayOverWords)
      .Field("coinsText", &GameOverPanel::coinsText);
}

void GameOverPanel::ShowWhy(Why why) const {
  coinsShortWords->SetActive(why == Why::CoinsShort);
  outOfIngredientsWords->SetActive(why == Why::OutOfIngredients);
  if (Engine::SceneObject* dayOver = dayOverWords.Get()) dayOver->SetActive(why == Why::DayOver);
}

void GameOverPanel::ShowCoins(int32_t coins, int32_t coinGoal) const {
  if (Engine::TextField* text = coinsText.Get()) text->SetText(CoinWords::AgainstGoal(coins, coinGoal));
}
