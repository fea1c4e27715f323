/*
 * Turns what the game shows into pointer gestures, one decision at a time. Each frame first takes
 * note of a changed level or phase, which resets or fills the state that later steps use, and then
 * goes on with a running drop or, once the hand is idle and the pause is over, picks the next move
 * for the phase. Taps and drops are only begun here; the hand plays them out over the following
 * frames. Random choices and pauses share one generator, so the order of the draws is part of what
 * a seed reproduces.
 */
#include "game/autoplay/AutoPlayer.h"

#include <algorithm>

#include "base/ui/UiManager.h"
#include "engine/core/Time.h"
#include "engine/input/TriggerSensor.h"
#include "engine/physics/BoxCollider.h"
#include "game/autoplay/BrewPlanner.h"
#include "game/brewing/Cauldron.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/customers/Customer.h"
#include "game/customers/FlaskPlace.h"
#include "game/customers/OrderData.h"
#include "game/flow/Level.h"
#include "game/label/WorldLabel.h"
#include "game/save/SaveGameManager.h"
#include "game/ui/CustomerOverlay.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/GameDonePanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/MixPotionOverlay.h"

AutoPlayer::AutoPlayer(Engine::InputState& input, uint64_t seed, int levels, std::ostream& out,
                       Brewing brewing)
    : hand_(input), log_(out), random_(seed), levelsWanted_(levels), brewing_(brewing) {}

// The hand gets its frame after the decision, so a tap begun now reaches the input of the coming
// frame. It also runs once the player is finished, which lets a gesture under way go on.
void AutoPlayer::BeforeFrame() {
  const double now = Engine::Time::UnscaledNow();
  if (!started_) {
    started_ = true;
    // Starts the patience clock at the first frame; from 0, a late start could already count as
    // more than 60 seconds without progress.
    Progress(now);
  }
  if (!finished_) Play(now);
  hand_.Frame(now);
}

// The order matters. Noticing comes first because it can finish the run or renew the patience, and
// the map comes before the level check because it can be played without a level. A drop gets every
// frame, even while the hand is busy, since it watches the hand itself; other moves wait for an
// idle hand and readyAt_.
void AutoPlayer::Play(double now) {
  const bool attached = view_.Attach();
  if (attached) Notice(now);
  if (finished_) return;
  if (now - lastProgress_ > kPatience) return GiveUp(attached ? "nothing happens" : "no level");
  if (attached && PlayTheMap(now)) return;
  if (!attached || !level_) return;
  if (drop_) return GoOnWithDrop(now);
  if (!hand_.Busy() && now >= readyAt_) Act(now);
}

// The level is compared before the phase, so the counters are reset before a phase of the new
// level adds to them.
void AutoPlayer::Notice(double now) {
  Level* level = view_.CurrentLevel();
  if (level != level_.Get()) NoticeLevel(level, now);
  const GameState phase = view_.Phase();
  // seenPhase_ lets the first phase through even when it equals the initial value of phase_.
  if (!seenPhase_ || phase != phase_) NoticePhase(phase, now);
}

// Also runs when the level goes away (null): the state of the old one is dropped and the patience
// renewed, but no level is counted.
void AutoPlayer::NoticeLevel(Level* level, double now) {
  level_ = level;
  drop_.reset();
  used_.clear();
  mixed_ = false;
  customersInLevel_ = servedInLevel_ = 0;
  Progress(now);
  if (!level) return;
  log_.LevelStarted(++levelsStarted_, level->Name());
  const SaveGameManager* save = SaveGameManager::Existing();
  // Without a save manager the count of levels started stands in for the day number.
  dayNumber_ = save ? save->Level() : levelsStarted_;
}

void AutoPlayer::NoticePhase(GameState phase, double now) {
  log_.PhaseChanged(phase);
  const bool levelEnds = phase == GameState::GameOver || phase == GameState::GameDone;
  // Must come before customer_ is replaced below, as the reaction is logged for the customer whose
  // potion was mixed.
  if (mixed_ && (phase == GameState::CustomerEnter || levelEnds)) EndCustomer();
  phase_ = phase;
  seenPhase_ = true;
  Progress(now);
  Think(now);
  Level* level = level_.Get();
  if (!level) return;
  if (phase == GameState::TakeOrder && level->CurrentCustomer()) {
    customer_ = level->CurrentCustomer();
    log_.CustomerOrders(++customersInLevel_, *customer_);
    if (brewing_.readsOrder) ReadOrder();
  } else if (phase == GameState::MixPotion) {
    StartMixing(*level);
  } else if (levelEnds) {
    EndLevel(phase);
  }
}

// Drawn for every customer, also at the chances 0 and 1, so that a seed plays the same
// customers alike whatever the chance.
void AutoPlayer::ReadOrder() {
  // With a miss chance of 0.25, a draw of 0.1 aims wrong and a draw of 0.6 aims right.
  aimRight_ = !(random_.NextDouble() < brewing_.missChance);
  log_.Aims(aimRight_);
}

// The day's line, from what the level shows: its name (or, unnamed, its template's), its
// coins against its goal and the stars they earn.
void AutoPlayer::EndLevel(GameState phase) {
  const bool won = phase == GameState::GameDone;
  const Level& level = *level_;
  const int32_t stars = level.Stars().Earned(won, level.Coins());
  log_.DayEnded(dayNumber_, level.DayName().empty() ? level.Name() : level.DayName(), won,
                level.Coins(), level.CoinGoal(), stars);
  ++levelsEnded_;
  starsEarned_ += stars;
  if (won) ++levelsWon_;
  // Lost levels count too: with 2 wanted, one loss and one win finish the run. With 0 wanted this
  // never holds.
  if (levelsWanted_ > 0 && levelsEnded_ >= levelsWanted_) finished_ = true;
}

// The flask the level took, and the label and the cauldron's sensor the brewing watches.
void AutoPlayer::StartMixing(Level& level) {
  if (Flask* flask = level.CurrentFlask()) log_.FlaskPicked(*flask);
  label_ = level.GetComponentInChildren<WorldLabel>(true);
  const Cauldron* cauldron = level.GetComponentInChildren<Cauldron>();
  // Both refs stay null without a cauldron; StartDrop checks them and gives up.
  cauldron_ = cauldron ? cauldron->GetComponent<Engine::BoxCollider>() : nullptr;
  sensor_ = cauldron ? cauldron->GetComponentInChildren<Engine::TriggerSensor>() : nullptr;
}

// Clearing mixed_ keeps a customer from being counted twice, for example when the level ends after
// the next one has entered.
void AutoPlayer::EndCustomer() {
  mixed_ = false;
  ++served_;
  ++servedInLevel_;
  if (customer_) log_.CustomerReacted(customersInLevel_, *customer_);
}

// A tap that finds no reachable button leaves readyAt_ alone, so it is tried again on the next
// frame.
void AutoPlayer::Act(double now) {
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Existing();
  if (!ui) return;
  switch (phase_) {
    case GameState::TakeOrder:
      if (const CustomerOverlay* overlay = ui->GetOverlay<CustomerOverlay>())
        TapButton(overlay->TakeOrderButton(), now);
      break;
    case GameState::PickFlask:
      PickFlask(now);
      break;
    case GameState::MixPotion:
      Brew(*level_, now);
      break;
    case GameState::AllIngredientsAdded:
      if (const MixPotionOverlay* mix = ui->GetCurrentPanelAs<MixPotionOverlay>(); mix && !mixed_) {
        // Set only when the tap could be made. From then on it blocks a second press and marks the
        // customer as waiting to be counted by EndCustomer.
        mixed_ = TapButton(mix->MixButton(), now);
        if (mixed_) log_.Mixed(level_->Potion());
      }
      break;
    case GameState::GameOver:
      if (const GameOverPanel* over = ui->GetCurrentPanelAs<GameOverPanel>())
        TapButton(over->RetryButton(), now);
      break;
    case GameState::GameDone:
      if (const GameDonePanel* done = ui->GetCurrentPanelAs<GameDonePanel>())
        TapButton(done->NextButton(), now);
      break;
    default:
      break;
  }
}

// Taps one of the flasks on the counter that shows on the screen, once the view is still.
void AutoPlayer::PickFlask(double now) {
  if (!ShopView::ViewSettled()) return;
  std::vector<Flask*> flasks = level_->GetComponentsInChildren<Flask>();
  Engine::Vector2 pixels;
  std::erase_if(flasks, [&](const Flask* flask) {
    return !FlaskPlace::OnTheCounter(*flask) ||
           !ShopView::Reachable(ShopView::AimPoint(flask->GetSceneObject()), pixels);
  });
  if (flasks.empty()) return;
  const Flask& flask = ChooseFlask(flasks);
  // Worked out again because the filter above leaves pixels at the last flask it tested, not the
  // chosen one.
  ShopView::Reachable(ShopView::AimPoint(flask.GetSceneObject()), pixels);
  hand_.Tap(pixels);
  Think(now);
}

// One ingredient after the other until the flask's count is in; the level then offers the
// mix once its label has filled.
void AutoPlayer::Brew(Level& level, double now) {
  // With a flask of size 3, a drop starts at 0, 1 or 2 ingredients in and none at 3.
  const Flask* flask = level.CurrentFlask();
  if (!flask || !label_ || !label_->CountShown() || !ShopView::ViewSettled()) return;
  if (static_cast<int32_t>(level.IngredientsAdded().size()) >= flask->Size()) return;
  StartDrop(level, now);
}

// Starting counts as progress, even if the drop then misses. This can't go on for ever: each
// missed ingredient goes into used_, and an empty choice gives up.
void AutoPlayer::StartDrop(Level& level, double now) {
  Engine::Rect volume;
  Engine::Vector2 aim;
  if (!sensor_ || !cauldron_ || !ShopView::ScreenRect(*cauldron_, volume) ||
      !ShopView::Project(cauldron_->GetTransform().Position(), aim))
    return GiveUp("no cauldron on the screen");
  std::vector<Ingredient*> ingredients = level.GetComponentsInChildren<Ingredient>();
  std::erase_if(ingredients, [&](Ingredient* ingredient) { return !Usable(*ingredient, level); });
  if (ingredients.empty()) return GiveUp("no ingredient left");
  Ingredient& ingredient = ChooseIngredient(level, ingredients);
  Engine::Vector2 from;
  ShopView::Reachable(ShopView::AimPoint(ingredient.GetSceneObject()), from);
  // Drawn in its own statement because C++ leaves the evaluation order of arguments open; two
  // draws inside the call could swap between compilers and change what a seed plays.
  const double carry = Between(0.3, 0.7);
  drop_.emplace(ingredient, *sensor_, level, volume, aim, carry, Between(0.05, 0.25));
  drop_->Start(hand_, from);
  Progress(now);
}

// A player who reads the order takes the smallest flask, whether it aims right or wrong: that
// leaves the most herbs on the shelf for the customers still to come.
Flask& AutoPlayer::ChooseFlask(const std::vector<Flask*>& flasks) {
  // The list must not be empty; PickFlask returns before calling when it is. Among equally small
  // flasks the first is taken.
  if (!brewing_.readsOrder)
    return *flasks[random_.Next(0, static_cast<int32_t>(flasks.size()))];
  return **std::min_element(flasks.begin(), flasks.end(),
                            [](const Flask* a, const Flask* b) { return a->Size() < b->Size(); });
}

// Planned afresh for each drop, so a missed ingredient simply drops out of the choice. The
// unsigned size - added can't wrap, as Brew goes on only while fewer are in than the flask holds:
// size 3 with 1 in leaves 2 to go.
Ingredient& AutoPlayer::ChooseIngredient(const Level& level, std::vector<Ingredient*>& usable) {
  const OrderData* order = customer_ ? customer_->GetOrder() : nullptr;
  const Flask* flask = level.CurrentFlask();
  if (brewing_.readsOrder && order && (order->Wants() || order->Avoids()) && flask) {
    const size_t added = level.IngredientsAdded().size();
    const size_t size = static_cast<size_t>(flask->Size());
    if (Ingredient* planned =
            BrewPlanner::Next(level.Potion(), usable, size - added, *order, aimRight_))
      return *planned;

  }
  return *usable[random_.Next(0, static_cast<int32_t>(usable.size()))];
}

// Not yet used in this level, and where a press reaches it.
bool AutoPlayer::Usable(Ingredient& ingredient, const Level& level) const {
  // used_ covers those this player dropped, missed ones included; the level's own list covers
  // whatever it has counted in.
  const Engine::Ref<Ingredient> ref(&ingredient);
  const auto& added = level.IngredientsAdded();
  Engine::Vector2 pixels;
  return std::find(used_.begin(), used_.end(), ref) == used_.end() &&
         std::find(added.begin(), added.end(), ref) == added.end() &&
         ShopView::Reachable(ShopView::AimPoint(ingredient.GetSceneObject()), pixels);
}

void AutoPlayer::GoOnWithDrop(double now) {
  const IngredientDrop::Result result = drop_->Frame(hand_, now);
  if (result == IngredientDrop::Result::Going) return;
  // Read before the reset, which destroys the drop that holds the reference. It is null when the
  // ingredient no longer exists, and then nothing is logged.
  Ingredient* ingredient = drop_->Carried();
  drop_.reset();
  Think(now);
  if (!ingredient) return;
  used_.emplace_back(ingredient);
  if (result == IngredientDrop::Result::Missed) return log_.IngredientMissed(*ingredient);
  Progress(now);
  const Flask* flask = level_ ? level_->CurrentFlask() : nullptr;
  log_.IngredientIn(*ingredient, level_ ? level_->IngredientsAdded().size() : 0,
                    flask ? flask->Size() : 0);
}

// Returns true while the map shows, even without a tap, so that Play does nothing else behind it.
bool AutoPlayer::PlayTheMap(double now) {
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Existing();
  const DayMapPanel* map = ui ? ui->GetCurrentPanelAs<DayMapPanel>() : nullptr;
  if (!map) return false;
  if (!hand_.Busy() && now >= readyAt_) TapButton(map->NextDayButton(), now);
  return true;
}

bool AutoPlayer::TapButton(const Engine::Button* button, double now) {
  Engine::Vector2 pixels;
  if (!ShopView::ButtonPoint(button, pixels)) return false;
  hand_.Tap(pixels);
  Think(now);
  return true;
}

// A person's pause before the next move.
void AutoPlayer::Think(double now) {
  readyAt_ = now + Between(0.1, 0.5);
}

// Setting finished_ as well stops Play from the next frame on, so the reason is logged once.
void AutoPlayer::GiveUp(const std::string& why) {
  log_.Stuck(phase_, why);
  stuck_ = finished_ = true;
}

// A draw of 0.25 between 0.1 and 0.5 gives 0.2. Each call takes one draw, so adding or removing a
// call shifts all later choices of the same seed.
double AutoPlayer::Between(double low, double high) {
  return low + (high - low) * random_.NextDouble();
}

void AutoPlayer::PrintSummary(int64_t frames) {
  log_.Summary(levelsEnded_, levelsWon_, starsEarned_, served_, frames);
}
