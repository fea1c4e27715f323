#include "game/ui/GameOverPanel.h"

#include "engine/content/ClassBuilder.h"

void GameOverPanel::Reflect(Engine::ClassBuilder<GameOverPanel>& c) {
  c.Field("retryButton", &GameOverPanel::retryButton)
      .Field("coinsShortWords", &GameOverPanel::coinsShortWords)
      .Field("outOfIngredientsWords", &GameOverPanel::outOfIngredientsWords)
      .Field("dayOverWords", &GameOverPanel::dayOverWords);
}

void GameOverPanel::ShowWhy(Why why) const {
  coinsShortWords->SetActive(why == Why::CoinsShort);
  outOfIngredientsWords->SetActive(why == Why::OutOfIngredients);
  if (Engine::SceneObject* dayOver = dayOverWords.Get()) dayOver->SetActive(why == Why::DayOver);
}
