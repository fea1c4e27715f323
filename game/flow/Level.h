#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/brewing/PotionData.h"
#include "game/flow/DayStars.h"

class ActiveFlaskAnimator;
class Customer;
class Flask;
class GameStateValue;
struct GameplayVars;
class Ingredient;
class IngredientsInPlay;
class WorldLabel;

namespace Engine {
class SceneObject;
class Transform;
class TweenPath;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Events {
struct FillStarted;
struct FlaskPicked;
struct MixingStarted;
struct PickFlaskStarted;
}  // namespace Tavik::Events

// The root of a level template. From its first frame it serves the customers that were
// active below it, one after the other in hierarchy order: the customer walks in, orders,
// the player picks a flask and brews (the level mode handles the buttons), and the level
// fills, labels and hands over the flask; the customer drinks and reacts, and the next one
// walks in. After the last one the phase is GameOver (not in the editor).
//
// A flask takes as many ingredients as its size: once it is full (and before it is picked)
// the cauldron's reports of others are refused, and each goes back where it lay.
//
// An ingredient that falls out of the shop is gone for good. When those still in the shop,
// with those already in the potion, can no longer fill the picked flask, the attempt is over
// as if the last customer had been served (GameOver, not in the editor): otherwise no one
// could ever go on.
//
// A customer who drinks the potion its order wants pays the order's coins: they burst from
// the flask to the coin counter. A level may set a coin goal (`coinGoal`, 0 for none): then
// after the last customer the phase is GameDone when the coins paid in this attempt reach
// it, and GameOver when they do not. The coins are those promised, not those the counter has
// counted up so far. A level that deals in coins shows the counter from its first frame.
//
// Each of a customer's four step handlers on the bus is subscribed once and takes itself off
// when its step has happened, so between customers the level holds no subscription.
class Level : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // The most coin particles one payment bursts into, however many coins it pays: enough to
  // look like a shower, few enough that the burst is over in its time.
  static constexpr int32_t kMostCoinParticles = 200;

  // Bound in content to the completion of the entrance path.
  void NextCustomerInShopHandler();
  // Bound in content to the cauldron's three ingredient events.
  void CauldronDetectedIngredientHandler(Engine::Ref<Ingredient> ingredient);
  void CauldronLostDetectionIngredientHandler(Engine::Ref<Ingredient> ingredient);
  void IngredientAddedHandler(Engine::Ref<Ingredient> ingredient);
  // Calls the next customer in, or ends the game after the last.
  void GetNextCustomer();

  // What the current customer's brew holds so far; empty at the start of each customer.
  const PotionData& Potion() const { return potionData; }
  const std::vector<Engine::Ref<Ingredient>>& IngredientsAdded() const { return ingredientsAdded; }
  // The input set-up of the current step, or nullptr.
  Engine::SceneObject* CurrentInput() const { return currentInput.Get(); }
  // The customer at the counter since it ordered, and the flask picked for it; nullptr
  // before.
  Customer* CurrentCustomer() const;
  Flask* CurrentFlask() const;
  // The coins this level asks for (0: none), and those paid in this attempt so far.
  int32_t CoinGoal() const { return coinGoal; }
  // The day's name as the player reads it, and the coins that earn a second and a third star
  // (0: no threshold; one star is earned by winning).
  const std::string& DayName() const { return dayName; }
  DayStars Stars() const { return {twoStarCoins, threeStarCoins}; }
  int32_t Coins() const { return coins; }
  // Whether this attempt ended because too few ingredients were left to fill the flask.
  bool RanOutOfIngredients() const { return ranOutOfIngredients; }
  // Keeps the first customer outside, from the first frame, until OpenDoor: the day's card is
  // up. Called before the level's first frame.
  void KeepDoorShut() { doorShut = true; }
  // Lets the first customer in (at the first frame, if that has not come yet).
  void OpenDoor();
  // The customers that will come, the one at the counter among them until it has drunk.
  int32_t CustomersLeft() const;

  static void Reflect(Engine::ClassBuilder<Level>& c);

 protected:
  void FirstFrame() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void NextCustomerEnter();
  void StartCustomerFlow(Customer& customer);
  void PickFlaskStartedHandler(Tavik::Events::PickFlaskStarted& data);
  void FlaskPickedHandler(Tavik::Events::FlaskPicked& data);
  void MixingStartedHandler(Tavik::Events::MixingStarted& data);
  void FillStartedHandler(Tavik::Events::FillStarted& data);
  // Replaces the current input set-up with an instance of `input`'s object, below the level.
  void SetNewInput(const Engine::Component& input);
  void ClearInput();
  const GameplayVars& Gameplay() const;
  void PlayPickSequence(Flask& flask);
  void ShowPickedCount(const Flask& flask);
  Engine::Routine FillAndPresentFlaskCo();
  // Takes every step handler off the bus; taking off one that is not on does nothing.
  void UnsubscribeSteps();
  bool FlaskFull() const;
  void Refuse(Ingredient& ingredient);
  int32_t AddedCount() const;
  bool AllIngredientsIn() const;
  void OfferMix();
  // Whether the ingredients still in the shop and not yet in a potion can fill the flask.
  bool FlaskCanBeFilled() const;
  void EndForWantOfIngredients();
  // The current customer shows whether the potion is what it ordered and pays what its order
  // gives for it, with a burst to the counter.
  void PayForPotion();
  // Whether the level has a coin goal or any of its customers' orders pays coins: it then
  // shows the coin counter, from 0, for the whole level; otherwise the counter is hidden.
  bool UsesCoins() const;
  void SetUpCoinCounter() const;
  // Shows the coins against the goal and the customers left on the counter's meter.
  void ShowMeter() const;
  // The phase after the last customer.
  GameState EndPhase() const;
  void SetPhase(GameState state) const;

  // Set in content.
  Engine::Ref<Engine::Transform> currentCustomerGuide;  // the pose at the counter
  Engine::Ref<Engine::TweenPath> nextCustomerIntween;   // the entrance path
  Engine::Ref<GameStateValue> gameState;
  int32_t coinGoal = 0;
  std::string dayName;
  int32_t twoStarCoins = 0;
  int32_t threeStarCoins = 0;

  // Found on the first frame.
  Engine::Ref<ActiveFlaskAnimator> activeFlaskAnimator;
  Engine::Ref<WorldLabel> label;
  std::vector<Engine::Ref<Customer>> customers;  // the queue; [0] enters or is served
  IngredientsInPlay* inPlay = nullptr;           // the world's: it outlives every level

  Engine::Ref<Engine::SceneObject> currentInput;  // owned: destroyed when replaced
  PotionData potionData;
  Engine::Ref<Flask> currentFlask;
  Engine::Tween pickSequence;
  Engine::Ref<Customer> currentCustomer;
  Engine::Ref<Customer> nextCustomer;
  std::vector<Engine::Ref<Ingredient>> ingredientsAdded;
  int32_t coins = 0;
  bool ranOutOfIngredients = false;
  bool doorShut = false;
  bool firstFrameDone = false;
  bool currentHasDrunk = false;  // the customer at the counter has drunk its potion
};
