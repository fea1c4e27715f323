#include "game/ui/GameOverPanel.h"

#include "engine/content/ClassBuilder.h"

void GameOverPanel::Reflect(Engine::ClassBuilder<GameOverPanel>& c) {
  c.Field("retryButton", &GameOverPanel::retryButton);
}
