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
  Engine::RegisterEnum<GameState>("GameState", {{"Start", 0},
                                                {"CustomerEnter", 1},
                                                {"TakeOrder", 2},
                                                {"PickFlask", 3},
                                                {"MixPotion", 4},
                                                {"AllIngredientsAdded", 5},
                                                {"FillFlask", 6},
                                                {"GameDone", 10},
                                                {"GameOver", 20}});
  Engine::RegisterClass<GameStateValue>("GameStateValue");
  Engine::RegisterClass<GameStateValueListener>("GameStateValueListener");
  Engine::RegisterClass<LoadScene>("LoadScene");
  RegisterSaveTypes();
}
