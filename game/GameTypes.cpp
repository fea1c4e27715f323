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
#include "runner/RunnerTypes.h"

void RegisterGameTypes() {
  Tavik::Base::RegisterBaseTypes();
  Tavik::Runner::RegisterRunnerTypes();
  Engine::RegisterEnum<GameState>();
  Engine::RegisterClass<GameStateValue>();
  Engine::RegisterClass<GameStateValueListener>();
  Engine::RegisterClass<LoadScene>();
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
  Engine::RegisterClass<Customer>();
  Engine::RegisterClass<PickFlaskInput>();
  Engine::RegisterClass<MixingInput>();
  Engine::RegisterClass<GameplayVars>();
  Engine::RegisterClass<LabelVars>();
  Engine::RegisterClass<Variables>();
  Engine::RegisterClass<Main>();
  Engine::RegisterClass<LabelContent>();
  Engine::RegisterClass<Label>();
  Engine::RegisterClass<WorldLabel>();
}
