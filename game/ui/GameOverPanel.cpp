/*
 * Binds the retry button and the two reasons, and switches between the reasons.
 */
#include "game/ui/GameOverPanel.h"

#include "engine/content/ClassBuilder.h"

void GameOverPanel::Reflect(Engine::ClassBuilder<GameOverPanel>& c) {
  c.Field("retryButton", &GameOverPanel::retryButton)
      .Field("coinsShortWords", &GameOverPanel::coinsShortWords)
      .Field("outOfIngredientsWords", &GameOverPanel::outOfIngredientsWords);
}

void GameOverPanel::ShowWhy(bool ranOutOfIngredients) const {
  // Both objects are set on each call, so words from an earlier call cannot stay beside the new
  // ones.
  coinsShortWords->SetActive(!ranOutOfIngredients);
  outOfIngredientsWords->SetActive(ranOutOfIngredients);
}
