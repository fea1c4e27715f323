/*
 * Lets content set the button whose click the panel hands out.
 */
#include "game/ui/GameDonePanel.h"

#include "engine/content/ClassBuilder.h"

void GameDonePanel::Reflect(Engine::ClassBuilder<GameDonePanel>& c) {
  c.Field("nextButton", &GameDonePanel::nextButton);
}
