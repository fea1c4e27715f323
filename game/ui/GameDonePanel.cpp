#include "game/ui/GameDonePanel.h"

#include "engine/content/ClassBuilder.h"

void GameDonePanel::Reflect(Engine::ClassBuilder<GameDonePanel>& c) {
  c.Base<Tavik::Base::BasePanel>().Field("nextButton", &GameDonePanel::nextButton);
}
