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
#include "game/ui/CurrencyCounter.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/CurrencyExplosion.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/GameDonePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/HandOverlay.h"
#include "game/ui/IngamePanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/MixPotionOverlay.h"
#include "game/ui/PickFlaskOverlay.h"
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
  Engine::RegisterClass<IngamePanel>("IngamePanel");
  Engine::RegisterClass<MainPanel>("MainPanel");
  Engine::RegisterClass<PickFlaskOverlay>("PickFlaskOverlay");
  Engine::RegisterClass<CustomerOverlay>("CustomerOverlay");
  Engine::RegisterClass<MixPotionOverlay>("MixPotionOverlay");
  Engine::RegisterClass<HandOverlay>("HandOverlay");
  Engine::RegisterClass<GameOverPanel>("GameOverPanel");
  Engine::RegisterClass<GameDonePanel>("GameDonePanel");
  Engine::RegisterClass<CurrencyExplosion>("CurrencyExplosion");
  Engine::RegisterClass<CurrencyCounter>("CurrencyCounter");
  Engine::RegisterClass<CurrencyCounterOverlay>("CurrencyCounterOverlay");
}
