/*
 * Lets content name both input templates, which Level instantiates during play.
 */
#include "game/flow/GameplayVars.h"

#include "engine/content/ClassBuilder.h"

void GameplayVars::Reflect(Engine::ClassBuilder<GameplayVars>& c) {
  c.Field("pickFlaskInput", &GameplayVars::pickFlaskInput)
      .Field("mixingInput", &GameplayVars::mixingInput);
}
