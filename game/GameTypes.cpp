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
#include "game/customers/Customer.h"
#include "game/customers/CustomerReaction.h"
#include "game/customers/KnightDebris.h"
#include "game/customers/KnightPoisonReaction.h"
#include "game/customers/KnightPolyReaction.h"
#include "game/customers/NastyFireReaction.h"
#include "game/customers/OrderData.h"
#include "game/customers/OrderDataSymbols.h"
#include "game/customers/OrderDataText.h"
#include "game/flow/GameplayVars.h"
#include "game/flow/LabelVars.h"
#include "game/flow/Main.h"
#include "game/flow/MixingInput.h"
#include "game/flow/PickFlaskInput.h"
#include "game/flow/Variables.h"
#include "game/label/Label.h"
#include "game/label/LabelContent.h"
#include "game/label/WorldLabel.h"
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
#include "game/ui/OrderOverlay.h"
#include "game/ui/OrderOverlayInstance.h"
#include "game/ui/OrderOverlayInstanceBase.h"
#include "game/ui/OrderOverlaySymbols.h"
#include "game/ui/OrderOverlayText.h"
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
  Engine::RegisterClass<OrderData>("OrderData");
  Engine::RegisterClass<OrderDataText>("OrderDataText");
  Engine::RegisterClass<OrderDataSymbols>("OrderDataSymbols");
  Engine::RegisterClass<KnightDebris>("KnightDebris");
  Engine::RegisterClass<CustomerReaction>("CustomerReaction");
  Engine::RegisterClass<KnightPoisonReaction>("KnightPoisonReaction");
  Engine::RegisterClass<NastyFireReaction>("NastyFireReaction");
  Engine::RegisterClass<KnightPolyReaction>("KnightPolyReaction");
  Engine::RegisterClass<Customer>("Customer");
  Engine::RegisterClass<PickFlaskInput>("PickFlaskInput");
  Engine::RegisterClass<MixingInput>("MixingInput");
  Engine::RegisterClass<GameplayVars>("GameplayVars");
  Engine::RegisterClass<LabelVars>("LabelVars");
  Engine::RegisterClass<Variables>("Variables");
  Engine::RegisterClass<Main>("Main");
  Engine::RegisterClass<LabelContent>("LabelContent");
  Engine::RegisterClass<Label>("Label");
  Engine::RegisterClass<WorldLabel>("WorldLabel");
  Engine::RegisterClass<IngamePanel>("IngamePanel");
  Engine::RegisterClass<MainPanel>("MainPanel");
  Engine::RegisterClass<PickFlaskOverlay>("PickFlaskOverlay");
  Engine::RegisterClass<OrderOverlayInstanceBase>("OrderOverlayInstanceBase");
  Engine::RegisterClass<OrderOverlayInstance<OrderDataSymbols>>(
      "OrderOverlayInstance<OrderDataSymbols>");
  Engine::RegisterClass<OrderOverlayInstance<OrderDataText>>("OrderOverlayInstance<OrderDataText>");
  Engine::RegisterClass<OrderOverlaySymbols>("OrderOverlaySymbols");
  Engine::RegisterClass<OrderOverlayText>("OrderOverlayText");
  Engine::RegisterClass<OrderOverlay>("OrderOverlay");
  Engine::RegisterClass<CustomerOverlay>("CustomerOverlay");
  Engine::RegisterClass<MixPotionOverlay>("MixPotionOverlay");
  Engine::RegisterClass<HandOverlay>("HandOverlay");
  Engine::RegisterClass<GameOverPanel>("GameOverPanel");
  Engine::RegisterClass<GameDonePanel>("GameDonePanel");
  Engine::RegisterClass<CurrencyExplosion>("CurrencyExplosion");
  Engine::RegisterClass<CurrencyCounter>("CurrencyCounter");
  Engine::RegisterClass<CurrencyCounterOverlay>("CurrencyCounterOverlay");
}
