#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/Ref.h"
#include "engine/core/SeededRandom.h"
#include "game/core/GameState.h"
#include "game/autoplay/Brewing.h"
#include "game/autoplay/IngredientDrop.h"
#include "game/autoplay/PlayLog.h"
#include "game/autoplay/PointerHand.h"
#include "game/autoplay/ShopView.h"

class Customer;
class Flask;
class Ingredient;
class Level;
class WorldLabel;

namespace Engine {
class BoxCollider;
class Button;
class TriggerSensor;
}  // namespace Engine

// The built-in player. It plays like a person: it looks at the game (the phase, the buttons
// on the screen, the flasks, ingredients and cauldron of the shop through the main camera,
// the order) without changing anything, and acts only through its hand on the pointer. It
// takes each order, picks a flask, drags ingredients one by one over the cauldron and lets
// them go, presses mix, waits for the customer, and retries when the game is over or goes on
// when the level is won. Its seed varies which flask and ingredients it takes and how long it
// takes over each step; the same seed plays the same game. It prints a line per step (see
// PlayLog).
//
// Set to read orders (see Brewing), it decides for each customer whether to brew right or
// wrong. Aiming right it takes the smallest flask, the one that needs the fewest of the
// shelf's ingredients; either way it chooses each ingredient from the effects the labels show
// (see BrewPlanner), and takes one at random when no choice gets there.
class AutoPlayer {
 public:
  // `levels`: how many level ends it plays before it is finished; 0 plays on for ever.
  AutoPlayer(Engine::InputState& input, uint64_t seed, int levels, std::ostream& out,
             Brewing brewing = Brewing::AsTheyCome());

  // Looks at the game and plays its part of the coming frame into the input. Call before
  // every World::Step of the world it plays, with that world current.
  void BeforeFrame();

  // Whether it has played its levels, or given up (Stuck).
  bool Finished() const { return finished_; }
  bool Stuck() const { return stuck_; }
  int LevelsEnded() const { return levelsEnded_; }
  int LevelsWon() const { return levelsWon_; }
  int CustomersServed() const { return served_; }
  int StarsEarned() const { return starsEarned_; }
  // Prints the summary line: days ended, won and their stars, customers served, frames stepped.
  void PrintSummary(int64_t frames);

  // Without progress (a new level, phase or ingredient in) for this long, in seconds of
  // unscaled game time, it gives up.
  static constexpr double kPatience = 60;

 private:
  void Play(double now);
  void Notice(double now);
  void NoticeLevel(Level* level, double now);
  void NoticePhase(GameState phase, double now);
  void StartMixing(Level& level);
  void EndCustomer();
  void EndLevel(GameState phase);
  void ReadOrder();
  void Act(double now);
  void PickFlask(double now);
  void Brew(Level& level, double now);
  void StartDrop(Level& level, double now);
  void GoOnWithDrop(double now);
  bool Usable(Ingredient& ingredient, const Level& level) const;
  // The ingredient to drop next, from those usable.
  Ingredient& ChooseIngredient(const Level& level, std::vector<Ingredient*>& usable);
  Flask& ChooseFlask(const std::vector<Flask*>& flasks);
  // On the map of days, taps the day it has reached; false when no map is shown.
  bool PlayTheMap(double now);
  // Taps the button when a press would reach it now; false when it would not.
  bool TapButton(const Engine::Button* button, double now);
  void Think(double now);
  void Progress(double now) { lastProgress_ = now; }
  void GiveUp(const std::string& why);
  double Between(double low, double high);

  PointerHand hand_;
  ShopView view_;
  PlayLog log_;
  Engine::SeededRandom random_;
  int levelsWanted_;
  Brewing brewing_;
  bool aimRight_ = true;  // for the current customer, when reading orders

  Engine::Ref<Level> level_;
  GameState phase_ = GameState::Start;
  bool seenPhase_ = false;
  Engine::Ref<Customer> customer_;
  bool mixed_ = false;
  // Found when the mixing starts.
  Engine::Ref<WorldLabel> label_;
  Engine::Ref<Engine::BoxCollider> cauldron_;  // its volume
  Engine::Ref<Engine::TriggerSensor> sensor_;
  std::optional<IngredientDrop> drop_;
  std::vector<Engine::Ref<Ingredient>> used_;  // dropped in this level, in or not

  double readyAt_ = 0;
  double lastProgress_ = 0;
  bool started_ = false;
  int levelsStarted_ = 0;
  int dayNumber_ = 0;  // the saved level number the current level was set up for
  int customersInLevel_ = 0;
  int servedInLevel_ = 0;
  int levelsEnded_ = 0;
  int levelsWon_ = 0;
  int starsEarned_ = 0;
  int served_ = 0;
  bool finished_ = false;
  bool stuck_ = false;
};
