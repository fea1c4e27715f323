#include "game/flow/Level.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "base/events/CameraTransitionEvent.h"
#include "base/events/CentralBus.h"
#include "base/extensions/TransformExtensions.h"
#include "engine/content/ClassBuilder.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/Events.h"
#include "game/core/GameStateValue.h"
#include "game/core/Required.h"
#include "game/brewing/ActiveFlaskAnimator.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/IngredientsInPlay.h"
#include "game/customers/Customer.h"
#include "game/customers/OrderData.h"
#include "game/flow/Main.h"
#include "game/flow/Screens.h"
#include "game/label/WorldLabel.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/DayMeter.h"
#include "game/ui/MixPotionOverlay.h"
#include "game/ui/OrderOverlay.h"

namespace {

using Bus = Tavik::Events::CentralBus;
using Tavik::Events::FillStarted;
using Tavik::Events::FlaskPicked;
using Tavik::Events::MixingStarted;
using Tavik::Events::PickFlaskStarted;

// The unscaled time from the order to the take-order button.
constexpr float kTakeOrderDelay = 1.2f;

// The pick: the flask settles into its holder, the label comes up, the holder carries the
// flask over, the label shows the count (at 0.5 s, 0.7 s and 1.52 s from the pick).
constexpr float kFlaskSettle = 0.3f;
constexpr float kLabelUpDelay = 0.2f;
constexpr float kCarryOffDelay = 0.2f;
constexpr float kCountDelay = 0.82f;

// The presentation, in the routine's order.
constexpr double kFillInCauldron = 1.2;
constexpr double kPresent = 0.8;
constexpr double kFoldLabel = 0.8;
constexpr float kRaiseFlask = 0.4f;
constexpr double kRaisedFlaskHold = 0.8;
constexpr float kHandOver = 0.5f;
constexpr float kHandOverHold = 0.6f;
constexpr float kDrain = 0.4f;
constexpr float kDrainDelay = 0.36f;
constexpr double kDrinkBeforeReaction = 1.8;

// Goes over the bus rather than to a camera: LevelMode listens for the event and hands it to its
// camera system.
void RaiseCameraBlend(const char* camera) {
  Tavik::Events::CameraTransitionEvent transition;
  transition.camera = camera;
  transition.transition = Tavik::Events::CameraTransitionEvent::Transition::Blend;
  Bus::Raise(transition);
}

}  // namespace

void Level::Reflect(Engine::ClassBuilder<Level>& c) {
  c.Field("currentCustomerGuide", &Level::currentCustomerGuide)
      .Field("nextCustomerIntween", &Level::nextCustomerIntween)
      .Field("gameState", &Level::gameState)
      .Field("coinGoal", &Level::coinGoal)
      .Field("dayName", &Level::dayName)
      .Field("twoStarCoins", &Level::twoStarCoins)
      .Field("threeStarCoins", &Level::threeStarCoins)
      .Method("NextCustomerInShopHandler", &Level::NextCustomerInShopHandler)
      .Method("CauldronDetectedIngredientHandler", &Level::CauldronDetectedIngredientHandler)
      .Method("CauldronLostDetectionIngredientHandler",
              &Level::CauldronLostDetectionIngredientHandler)
      .Method("IngredientAddedHandler", &Level::IngredientAddedHandler)
      // The input set-ups of the game's configuration, reached through Main.
      .InstantiatesWhatAssetsName<Variables>();
}

void Level::FirstFrame() {
  WorldLabel& found = Required(GetComponentInChildren<WorldLabel>(), *this, "no active WorldLabel");
  label = &found;
  found.GetSceneObject().SetActive(false);
  activeFlaskAnimator = &Required(GetComponentInChildren<ActiveFlaskAnimator>(), *this,
                                  "no active ActiveFlaskAnimator");
  for (Customer* customer : GetComponentsInChildren<Customer>())
    customers.emplace_back(customer);
  // A template without a customer is a content fault; say which template it is.
  if (customers.empty()) throw std::out_of_range("Level on \"" + Name() + "\": no active Customer");
  for (const Engine::Ref<Customer>& customer : customers)
    customer->GetSceneObject().SetActive(false);
  firstFrameDone = true;
  inPlay = &GetSceneObject().GetWorld().Service<IngredientsInPlay>();
  SetUpCoinCounter();
  if (!doorShut) NextCustomerEnter();
}

void Level::OpenDoor() {
  if (!doorShut) return;
  doorShut = false;
  if (firstFrameDone) NextCustomerEnter();
}

// Before the first frame the queue is not yet taken: the active customers below are those
// that will come.
int32_t Level::CustomersLeft() const {
  if (!firstFrameDone) return static_cast<int32_t>(GetComponentsInChildren<Customer>().size());
  return static_cast<int32_t>(customers.size()) - (currentHasDrunk ? 1 : 0);
}

void Level::NextCustomerEnter() {
  currentHasDrunk = false;
  ShowMeter();
  nextCustomer = customers.front();
  nextCustomer->GetSceneObject().SetActive(true);
  Engine::Transform& entrance = nextCustomerIntween->GetTransform();
  nextCustomer->GetTransform().SetParent(&entrance, true);
  Tavik::Base::TransformExtensions::SetPositionAndRotation(nextCustomer->GetTransform(), entrance);
  nextCustomerIntween->SetEnabled(true);
  SetPhase(GameState::CustomerEnter);
}

void Level::NextCustomerInShopHandler() {
  nextCustomerIntween->SetEnabled(false);
  StartCustomerFlow(*nextCustomer);
}

void Level::StartCustomerFlow(Customer& customer) {
  Bus::Subscribe<&Level::PickFlaskStartedHandler>(*this, 0);
  Bus::Subscribe<&Level::FlaskPickedHandler>(*this, 0);
  Bus::Subscribe<&Level::MixingStartedHandler>(*this, 0);
  currentCustomer = &customer;
  customer.GetTransform().SetParent(&GetTransform(), true);
  Tavik::Base::TransformExtensions::SetPositionAndRotation(customer.GetTransform(),
                                                           *currentCustomerGuide);
  customer.Order();
  potionData = PotionData();
  ingredientsAdded.clear();
  currentFlask = nullptr;  // nothing goes in until this customer's flask is picked
  Required(Screens().ShowOverlay<OrderOverlay>(), *this, "no OrderOverlay")
      .StartNewOrder(customer.GetOrder());
  Engine::TweenRunner::Current()
      .DelayedCall(kTakeOrderDelay, [this] { SetPhase(GameState::TakeOrder); })
      .SetTarget(*this);
}

void Level::PickFlaskStartedHandler(PickFlaskStarted& /*data*/) {
  Bus::Unsubscribe<&Level::PickFlaskStartedHandler>(*this);
  SetNewInput(Required(Gameplay().pickFlaskInput, *this, "no pickFlaskInput template"));
}

void Level::FlaskPickedHandler(FlaskPicked& data) {
  Bus::Unsubscribe<&Level::FlaskPickedHandler>(*this);
  // LevelMode's handler for the same event runs after this one and moves the phase on to
  // MixPotion. Update acts only in that phase, so currentFlask is set by the time the checks read
  // it.
  SetPhase(GameState::FillFlask);
  currentFlask = data.flask;
  ClearInput();
  activeFlaskAnimator->SetFlask(*currentFlask);
  PlayPickSequence(*currentFlask);
}

// The flask settles into its holder, the world label comes up, the flask's own label goes
// and the holder carries the flask over; then the label shows the count. Ingredients may go
// in meanwhile: the count includes them.
void Level::PlayPickSequence(Flask& flask) {
  Engine::TweenRunner& tweens = Engine::TweenRunner::Current();
  Engine::Transform& pose = flask.GetTransform();
  const Engine::Ref<Flask> picked(&flask);
  pickSequence = tweens.Sequence()
      .Append(tweens.RotateLocal(pose, {0, 0, 0}, kFlaskSettle))
      .Join(tweens.MoveLocal(pose, {0, 0, 0}, kFlaskSettle))
      .Join(tweens.Scale(pose, 1.0f, kFlaskSettle))
      .AppendInterval(kLabelUpDelay)
      .AppendCallback([this] {
        label->GetSceneObject().SetActive(true);
        label->Clear();
      })
      .AppendInterval(kCarryOffDelay)
      .AppendCallback([this, picked] {
        picked->SetLabeActive(false);
        activeFlaskAnimator->PickFromCounter();
      })
      .AppendInterval(kCountDelay)
      .AppendCallback([this, picked] { ShowPickedCount(*picked); })
      .SetTarget(*this);
}

// The label, cleared as it came up, shows again what went in during the pick.
void Level::ShowPickedCount(const Flask& flask) {
  if (!ingredientsAdded.empty()) label->ShowIndication(potionData, nullptr);
  label->SetContentCount(AddedCount(), flask.Size());
}

void Level::MixingStartedHandler(MixingStarted& /*data*/) {
  Bus::Unsubscribe<&Level::MixingStartedHandler>(*this);
  SetNewInput(Required(Gameplay().mixingInput, *this, "no mixingInput template"));
}

const GameplayVars& Level::Gameplay() const {
  return Required(Main::Instance(), *this, "no Main").Variables().gameplay;
}

void Level::SetNewInput(const Engine::Component& input) {
  ClearInput();
  currentInput = &Engine::Instantiate(input.GetSceneObject(), &GetTransform(),
                                      Engine::Vector3{0, 0, 0}, Engine::IdentityRotation());
}

void Level::ClearInput() {
  // Without a current input only the Ref is reset. That happens when mixing starts, as
  // FlaskPickedHandler has already cleared the pick input before SetNewInput clears again.
  if (Engine::SceneObject* input = currentInput.Get()) Engine::Object::Destroy(*input);
  currentInput = nullptr;
}

// Nothing is previewed while the flask takes nothing more.
void Level::CauldronDetectedIngredientHandler(Engine::Ref<Ingredient> ingredient) {
  if (!FlaskFull()) label->ShowIndication(potionData, ingredient);
}

void Level::CauldronLostDetectionIngredientHandler(Engine::Ref<Ingredient> ingredient) {
  // An ingredient that has gone into the potion must not reset the label when the cauldron loses
  // sight of it. For any other one the indication goes back to the potion alone.
  if (std::find(ingredientsAdded.begin(), ingredientsAdded.end(), ingredient) ==
      ingredientsAdded.end())
    label->ShowIndication(potionData, nullptr);
}

void Level::IngredientAddedHandler(Engine::Ref<Ingredient> ingredient) {
  if (FlaskFull()) return Refuse(*ingredient);
  potionData.AddIngredient(*ingredient);
  label->FillToPotion(potionData);
  ingredientsAdded.push_back(ingredient);
  ingredient->PutInPotion();
  label->SetContentCount(AddedCount(), currentFlask->Size());
  // A full flask takes no more: no screen asks for ingredients while the label settles.
  if (FlaskFull()) {
    if (auto* overlay = Screens().GetCurrentPanelAs<MixPotionOverlay>()) overlay->HideDragHint();
  }
}

// Before this customer's flask is picked there is nothing to fill.
bool Level::FlaskFull() const {
  return !currentFlask || AddedCount() >= currentFlask->Size();
}

// Neither in the potion nor counted. One already in a potion (reported again by a second
// collider) falls on as it is; any other goes back where it lay, within reach of a drag.
void Level::Refuse(Ingredient& ingredient) {
  if (!ingredient.InPotion()) ingredient.PutBack();
}

int32_t Level::AddedCount() const {
  return static_cast<int32_t>(ingredientsAdded.size());
}

bool Level::AllIngredientsIn() const {
  return AddedCount() == currentFlask->Size() && !label->IsFilling();
}

void Level::Update() {
  // OfferMix and EndForWantOfIngredients both set another phase, so this check also keeps either
  // from running again on the next frame.
  if (gameState->Value() != GameState::MixPotion) return;
  // While the label is still filling, a full flask fails this test but passes the next one: with 3
  // of 3 in and none left, 3 + 0 >= 3 holds. Nothing happens then until the label is done.
  if (AllIngredientsIn()) {
    OfferMix();
  } else if (!FlaskCanBeFilled() && !Engine::Application::IsEditor()) {
    EndForWantOfIngredients();
  }
}

void Level::OfferMix() {
  SetPhase(GameState::AllIngredientsAdded);
  Required(Screens().GetCurrentPanelAs<MixPotionOverlay>(), *this, "no MixPotionOverlay shown")
      .ShowMixButton();
  // Listening starts only now, so a FillStarted raised before the flask is full has no effect on
  // the level.
  Bus::Subscribe<&Level::FillStartedHandler>(*this, 0);
}

// Those held, falling or lying anywhere in the shop count, whenever they came: each may still
// go in.
bool Level::FlaskCanBeFilled() const {
  return AddedCount() + inPlay->Count() >= currentFlask->Size();
}

// The order is off and the ingredients can no longer be taken up; nothing of the attempt goes
// on behind the game-over panel, which offers the level again.
void Level::EndForWantOfIngredients() {
  ranOutOfIngredients = true;
  pickSequence.Kill();
  ClearInput();
  Screens().HideOverlay<OrderOverlay>();
  SetPhase(GameState::GameOver);
}

void Level::FillStartedHandler(FillStarted& /*data*/) {
  Screens().HideOverlay<OrderOverlay>();
  Bus::Unsubscribe<&Level::FillStartedHandler>(*this);
  StartRoutine(FillAndPresentFlaskCo());
}

Engine::Routine Level::FillAndPresentFlaskCo() {
  Engine::TweenRunner& tweens = Engine::TweenRunner::Current();
  Engine::Transform& flaskPose = currentFlask->GetTransform();
  label->HideContentCount();
  activeFlaskAnimator->FillInCauldron();
  co_await Engine::WaitForSeconds(kFillInCauldron);

  // A potion without any effect has nothing to show: the flask keeps the label it has.
  if (const Engine::Ref<MagicType> effect = potionData.GetActiveEffect())
    currentFlask->SetLabel(effect);
  currentFlask->SetLiquid(1);
  activeFlaskAnimator->Present();
  co_await Engine::WaitForSeconds(kPresent);

  label->FoldOnToFlask();
  co_await Engine::WaitForSeconds(kFoldLabel);

  label->GetSceneObject().SetActive(false);
  currentFlask->SetLabeActive(true);
  activeFlaskAnimator->PutLabelBackOn();
  RaiseCameraBlend("CustomerCam");
  currentCustomer->Catch();
  flaskPose.SetParent(&GetTransform(), true);
  tweens.Sequence()
      .Append(tweens.MoveLocal(flaskPose, {0, 3, 0}, kRaiseFlask))
      .Join(tweens.Rotate(flaskPose, {3, 0, 0}, kRaiseFlask))
      .Join(tweens.Scale(flaskPose, Engine::Vector3{1.1f, 1.1f, 1.1f}, kRaiseFlask))
      .SetTarget(*this);
  co_await Engine::WaitForSeconds(kRaisedFlaskHold);

  activeFlaskAnimator->Restart();
  flaskPose.SetParent(
      &Required(currentCustomer->FlaskInHandHat(), *currentCustomer, "no flaskInHandHat set"),
      true);
  const Engine::Tween handOver = tweens.Sequence()
                                     .Append(tweens.MoveLocal(flaskPose, {0, 0, 0}, kHandOver))
                                     .Join(tweens.Scale(flaskPose, Engine::Vector3{1, 1, 1}, kHandOver))
                                     .Join(tweens.Rotate(flaskPose, {0, 0, 0}, kHandOver))
                                     .AppendInterval(kHandOverHold)
                                     .SetTarget(*this);
  co_await handOver.WaitForCompletion();

  RaiseCameraBlend("DrinkCam");
  currentCustomer->Drink();
  currentFlask->Drink(kDrain, kDrainDelay);
  currentHasDrunk = true;
  PayForPotion();
  ShowMeter();
  co_await Engine::WaitForSeconds(kDrinkBeforeReaction);

  co_await StartRoutine(currentCustomer->ReactCo(potionData.GetActiveEffect()));
  currentCustomer->HideVerdict();
  GetNextCustomer();
}

void Level::GetNextCustomer() {
  // The customer just served is still in the queue, so a size of 1 means no one is left.
  if (customers.size() > 1) {
    // The served customer stays in the shop as its reaction left it.
    customers.erase(customers.begin());
    NextCustomerEnter();
  } else if (!Engine::Application::IsEditor()) {
    SetPhase(EndPhase());
  }
}

GameState Level::EndPhase() const {
  // With a goal of 30, 30 coins paid give GameDone and 20 give GameOver. Without a goal the result
  // is GameOver whatever was paid.
  return coinGoal > 0 && coins >= coinGoal ? GameState::GameDone : GameState::GameOver;
}

// The customer shows whether it got what it ordered. One coin particle for each coin paid (the
// shipped burst makes each particle worth one), up to a burst's worth: a larger reward flies as
// that many and the counter settles on it whole.
void Level::PayForPotion() {
  const OrderData* order = currentCustomer->GetOrder();
  // A customer who ordered nothing in particular is pleased with whatever it gets.
  currentCustomer->ShowVerdict(!order || order->IsMatchedBy(potionData));
  const int32_t earned = order ? order->CoinsFor(potionData) : 0;
  if (earned <= 0) return;
  // Summed wide and kept to what a count holds, so that no total wraps round.
  coins = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(coins) + earned, std::numeric_limits<int32_t>::max()));
  Required(Screens().GetOverlay<CurrencyCounterOverlay>(), *this, "no CurrencyCounterOverlay shown")
      .RewardCoins(currentFlask->GetTransform().Position(), std::min(earned, kMostCoinParticles),
                   coins, nullptr);
}

bool Level::UsesCoins() const {
  if (coinGoal > 0) return true;
  return std::any_of(customers.begin(), customers.end(), [](const Engine::Ref<Customer>& customer) {
    const OrderData* order = customer->GetOrder();
    // A negative count does not bring up the counter, in step with CoinsFor, which pays 0 for it.
    return order && order->Coins() > 0;
  });
}

void Level::SetUpCoinCounter() const {
  Tavik::Base::UiManager& ui = Screens();
  if (!UsesCoins()) return ui.HideOverlay<CurrencyCounterOverlay>();
  Required(ui.ShowOverlay<CurrencyCounterOverlay>(), *this, "no CurrencyCounterOverlay")
      .SetCount(0);
  ShowMeter();
}

void Level::ShowMeter() const {
  const CurrencyCounterOverlay* overlay = Screens().GetOverlay<CurrencyCounterOverlay>();
  if (!overlay || !overlay->GetSceneObject().ActiveSelf()) return;
  if (DayMeter* meter = overlay->Meter()) meter->ShowDay(coins, coinGoal, CustomersLeft());
}

Customer* Level::CurrentCustomer() const {
  return currentCustomer.Get();
}

Flask* Level::CurrentFlask() const {
  return currentFlask.Get();
}

void Level::SetPhase(GameState state) const {
  Required(gameState, *this, "no gameState set").SetValue(state);
}

void Level::UnsubscribeSteps() {
  Bus::Unsubscribe<&Level::PickFlaskStartedHandler>(*this);
  Bus::Unsubscribe<&Level::FlaskPickedHandler>(*this);
  Bus::Unsubscribe<&Level::MixingStartedHandler>(*this);
  Bus::Unsubscribe<&Level::FillStartedHandler>(*this);
}

// A level destroyed in the middle of a customer leaves nothing on the bus behind it.
void Level::OnDestroy() {
  UnsubscribeSteps();
}
