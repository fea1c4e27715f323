/*
 * Registers the game's types with the engine's content system in a single function. It first calls
 * the registration functions of the base and runner types, then registers one enumeration and the
 * game's classes by explicit template argument, with the save types added through their own
 * function on the way. Nothing here is found automatically: including a header does not register
 * its class, so a new type needs a line in the list as well. The function keeps no state of its
 * own and returns nothing, so a caller gets no report from it.
 */
#include "game/GameTypes.h"

#include "base/BaseTypes.h"
#include "engine/content/ClassBuilder.h"
#include "game/brewing/ActiveFlaskAnimator.h"
#include "game/brewing/Cauldron.h"
#include "game/brewing/Flask.h"
#include "game/brewing/FlaskLabel.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/IngredientEffect.h"
#include "game/brewing/MagicType.h"
#include "game/core/GameState.h"
#include "game/core/GameStateValue.h"
#include "game/core/GameStateValueListener.h"
#include "game/core/LabelVars.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerReaction.h"
#include "game/customers/FloatAwayReaction.h"
#include "game/customers/GlowReaction.h"
#include "game/customers/KnightDebris.h"
#include "game/customers/KnightPoisonReaction.h"
#include "game/customers/KnightPolyReaction.h"
#include "game/customers/NastyFireReaction.h"
#include "game/customers/OrderData.h"
#include "game/customers/OrderDataSymbols.h"
#include "game/customers/OrderDataText.h"
#include "game/flow/GameplayVars.h"
#include "game/flow/Level.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/LevelMode.h"
#include "game/flow/LoadScene.h"
#include "game/flow/Main.h"
#include "game/flow/MixingInput.h"
#include "game/flow/PickFlaskInput.h"
#include "game/flow/TestVariables.h"
#include "game/flow/Variables.h"
#include "game/label/Label.h"
#include "game/label/LabelContent.h"
#include "game/label/WorldLabel.h"
#include "game/save/SaveTypes.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/CurrencyExplosion.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/DayCardPanel.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/DayMeter.h"
#include "game/ui/DayTile.h"
#include "game/ui/DayWords.h"
#include "game/ui/GameDonePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/Guide.h"
#include "game/ui/HandOverlay.h"
#include "game/ui/IngamePanel.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/MainPanel.h"
#include "game/ui/MixPotionOverlay.h"
#include "game/ui/OrderCopy.h"
#include "game/ui/OrderOverlay.h"
#include "game/ui/OrderOverlayInstance.h"
#include "game/ui/OrderOverlayInstanceBase.h"
#include "game/ui/OrderOverlaySymbols.h"
#include "game/ui/OrderOverlayText.h"
#include "game/ui/PauseButton.h"
#include "game/ui/PauseController.h"
#include "game/ui/PausePanel.h"
#include "game/ui/PickFlaskOverlay.h"
#include "game/ui/ToggleButton.h"
#include "runner/RunnerTypes.h"

void RegisterGameTypes() {
  // The base and runner types are registered through their own functions, so a type added to one
  // of those groups belongs in that function and not in this list.
  Tavik::Base::RegisterBaseTypes();
  Tavik::Runner::RegisterRunnerTypes();
  // GameState is the one enumeration registered directly here; it comes ahead of GameStateValue
  // and GameStateValueListener.
  Engine::RegisterEnum<GameState>();
  Engine::RegisterClass<GameStateValue>();
  Engine::RegisterClass<GameStateValueListener>();
  Engine::RegisterClass<LoadScene>();
  // Save types are kept in a list of their own; this call is what brings them in, so dropping it
  // would leave them out of what this function registers.
  RegisterSaveTypes();
  Engine::RegisterClass<MagicType>();
  Engine::RegisterClass<IngredientEffect>();
  Engine::RegisterClass<Ingredient>();
  Engine::RegisterClass<Cauldron>();
  Engine::RegisterClass<FlaskLabel>();
  Engine::RegisterClass<Flask>();
  Engine::RegisterClass<ActiveFlaskAnimator>();
  Engine::RegisterClass<OrderData>();
  Engine::RegisterClass<OrderDataText>();
  Engine::RegisterClass<OrderDataSymbols>();
  Engine::RegisterClass<KnightDebris>();
  Engine::RegisterClass<CustomerReaction>();
  Engine::RegisterClass<KnightPoisonReaction>();
  Engine::RegisterClass<NastyFireReaction>();
  Engine::RegisterClass<KnightPolyReaction>();
  Engine::RegisterClass<FloatAwayReaction>();
  Engine::RegisterClass<GlowReaction>();
  Engine::RegisterClass<Customer>();
  Engine::RegisterClass<PickFlaskInput>();
  Engine::RegisterClass<MixingInput>();
  Engine::RegisterClass<GameplayVars>();
  Engine::RegisterClass<LabelVars>();
  Engine::RegisterClass<Variables>();
  Engine::RegisterClass<TestVariables>();
  Engine::RegisterClass<Main>();
  Engine::RegisterClass<LabelContent>();
  Engine::RegisterClass<Label>();
  Engine::RegisterClass<WorldLabel>();
  Engine::RegisterClass<IngamePanel>();
  Engine::RegisterClass<MainPanel>();
  Engine::RegisterClass<PickFlaskOverlay>();
  Engine::RegisterClass<OrderOverlayInstanceBase>();
  // Each instantiation of a class template is a separate type to C++, so the template cannot be
  // registered as a whole. Symbol orders and text orders get a line each, and an instantiation
  // over another kind of order data would need its own.
  Engine::RegisterClass<OrderOverlayInstance<OrderDataSymbols>>();
  Engine::RegisterClass<OrderOverlayInstance<OrderDataText>>();
  Engine::RegisterClass<OrderOverlaySymbols>();
  Engine::RegisterClass<OrderOverlayText>();
  Engine::RegisterClass<OrderOverlay>();
  Engine::RegisterClass<CustomerOverlay>();
  Engine::RegisterClass<MixPotionOverlay>();
  Engine::RegisterClass<HandOverlay>();
  Engine::RegisterClass<Guide>();
  Engine::RegisterClass<OrderCopy>();
  Engine::RegisterClass<GameOverPanel>();
  Engine::RegisterClass<GameDonePanel>();
  Engine::RegisterClass<DayWords>();
  Engine::RegisterClass<DayCardPanel>();
  Engine::RegisterClass<DayTile>();
  Engine::RegisterClass<DayMapPanel>();
  Engine::RegisterClass<DayMeter>();
  Engine::RegisterClass<ToggleButton>();
  Engine::RegisterClass<LanguageButton>();
  Engine::RegisterClass<PausePanel>();
  Engine::RegisterClass<PauseController>();
  Engine::RegisterClass<PauseButton>();
  Engine::RegisterClass<CurrencyExplosion>();
  Engine::RegisterClass<CurrencyCounter>();
  Engine::RegisterClass<CurrencyCounterOverlay>();
  Engine::RegisterClass<Level>();
  // The template lives in Tavik::Base, while its argument refers to Level, a class of the game.
  // The instantiation is therefore named here, where both are known. Ref<Level> is part of the
  // type: a TestVariable of another argument is a different class and is not covered by this line.
  Engine::RegisterClass<Tavik::Base::TestVariable<Engine::Ref<Level>>>();
  Engine::RegisterClass<LevelGenerator>();
  Engine::RegisterClass<LevelMode>();
}
