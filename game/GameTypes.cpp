#include "game/GameTypes.h"

#include "base/BaseTypes.h"
#include "engine/content/ClassBuilder.h"
#include "game/GameState.h"
#include "game/GameStateValue.h"
#include "game/GameStateValueListener.h"
#include "game/LoadScene.h"
#include "game/SaveTypes.h"
#include "game/brewing/ActiveFlaskAnimator.h"
#include "game/brewing/Cauldron.h"
#include "game/brewing/Flask.h"
#include "game/brewing/FlaskLabel.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/IngredientEffect.h"
#include "game/brewing/MagicType.h"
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
  Engine::RegisterClass<MagicType>("MagicType");
  Engine::RegisterClass<IngredientEffect>("IngredientEffect");
  Engine::RegisterClass<Ingredient>("Ingredient");
  Engine::RegisterClass<Cauldron>("Cauldron");
  Engine::RegisterClass<FlaskLabel>("FlaskLabel");
  Engine::RegisterClass<Flask>("Flask");
  Engine::RegisterClass<ActiveFlaskAnimator>("ActiveFlaskAnimator");
}
