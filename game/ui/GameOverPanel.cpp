#include "game/ui/GameOverPanel.h"

#include "engine/content/ClassBuilder.h"

void GameOverPanel::Reflect(Engine::ClassBuilder<GameOverPanel>& c) {
  c.Base<Tavik::Base::BasePanel>().Field("retryButton", &GameOverPanel::retryButton);
}
