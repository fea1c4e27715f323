#include "game/GameTypes.h"

#include "base/BaseTypes.h"
#include "engine/content/ClassBuilder.h"
#include "game/GameState.h"
#include "game/GameStateValue.h"
#include "game/GameStateValueListener.h"
#include "game/LoadScene.h"
#include "game/SaveTypes.h"
#include "runner/RunnerTypes.h"

void RegisterGameTypes() {
  Tavik::Base::RegisterBaseTypes();
  Tavik::Runner::RegisterRunnerTypes();
  Engine::RegisterEnum<GameState>();
  Engine::RegisterClass<GameStateValue>();
  Engine::RegisterClass<GameStateValueListener>();
  Engine::RegisterClass<LoadScene>();
  RegisterSaveTypes();
}
