/*
 * Turns draws from one seeded generator into pointer, key and focus events on the world's input,
 * one batch before each frame, and picks that frame's length. Control moves one way through three
 * phases: chaos, settling, then a built-in player that is made once and drives each frame after.
 * All phases act on the same InputState, so settling has to leave it with nothing held before the
 * player starts. Since each draw moves the generator on, adding, dropping or reordering one
 * changes all that follows for a seed.
 */
#include "tests/app/ChaosDriver.h"

#include <type_traits>
#include <vector>

#include "app/App.h"
#include "base/ui/UiManager.h"
#include "engine/core/Application.h"
#include "engine/core/InputState.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/autoplay/ShopView.h"
#include "game/brewing/Cauldron.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/PausePanel.h"

ChaosDriver::ChaosDriver(uint64_t seed, int64_t chaosFrames, std::ostream& played)
    : random_(seed), seed_(seed), chaosFrames_(chaosFrames), played_(played) {}

float ChaosDriver::BeforeFrame(Engine::World& world, int64_t frame) {
  if (!player_) {
    if (frame < chaosFrames_) return Chaos(world);
    // Settle gets as many frames as it needs. The player is made on the first frame where Settle
    // had nothing left to do, and acts on that same frame.
    if (!Settle(world)) return App::kFrameSeconds;
    player_.emplace(world.GetInput(), seed_, kPlayerLevels, played_);
  }
  player_->BeforeFrame();
  return App::kFrameSeconds;
}

// Only Chaos calls this, so the tally stops with the chaos. Two frames on the map and then one off
// it add 2 to mapFrames and 1 to daysFromMap.
void ChaosDriver::NoteMap() {
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Existing();
  const bool onMap = ui && ui->GetCurrentPanelAs<DayMapPanel>();
  tally_.mapFrames += onMap;
  tally_.daysFromMap += onMap_ && !onMap;
  onMap_ = onMap;
}

float ChaosDriver::Chaos(Engine::World& world) {
  NoteMap();
  Engine::InputState& input = world.GetInput();
  if (keyHeld_ != Engine::KeyCode::None && Chance(0.5)) {
    input.ReleaseKey(keyHeld_);
    keyHeld_ = Engine::KeyCode::None;
  }
  if (Chance(0.3)) Move(input);
  // Comes after the move, so a release lands where the pointer is now. The else keeps a press made
  // here from meeting this release in the same frame.
  if (input.PrimaryHeld() && Chance(0.08)) {
    input.ReleasePrimary();
    ++tally_.releases;
  } else if (!input.PrimaryHeld() && Chance(0.06)) {
    Press(input);
  }
  // One key at a time: keyHeld_ is the only record of what must be released later, so a second
  // press would lose the first.
  if (keyHeld_ == Engine::KeyCode::None && Chance(0.005))
    PressKey(input, Chance(0.8) ? Engine::KeyCode::Escape : Engine::KeyCode::Back);
  if (Chance(0.005)) LoseFocus(world);
  return FrameTime();
}

// Mostly a drag near where the pointer is while it is held, else anywhere.
void ChaosDriver::Move(Engine::InputState& input) {
  const Engine::Vector2 at =
      input.PrimaryHeld() && Chance(0.6)
          ? input.PointerPosition() +
                Engine::Vector2{static_cast<float>(random_.NextDouble()) * 80 - 40,
                                static_cast<float>(random_.NextDouble()) * 80 - 40}
          : Somewhere();
  input.SetPointerPosition(at);
  ++tally_.moves;
}

// Somewhere, at times let go in the same frame: a tap the game sees in one frame.
void ChaosDriver::Press(Engine::InputState& input) {
  input.SetPointerPosition(Somewhere());
  ++tally_.moves;
  input.PressPrimary();
  ++tally_.presses;
  if (Chance(0.3)) {
    input.ReleasePrimary();
    ++tally_.releases;
  }
}

void ChaosDriver::PressKey(Engine::InputState& input, Engine::KeyCode key) {
  input.PressKey(key);
  keyHeld_ = key;
  ++tally_.pauseKeys;
}

// As a window reports it: paused and resumed before the next frame (a paused window steps
// nothing), the pointer at times let go meanwhile.
void ChaosDriver::LoseFocus(Engine::World& world) {
  Engine::InputState& input = world.GetInput();
  const auto pause = [&](bool paused) {
    if (Engine::InputListener* listener = input.Listener()) listener->Paused(paused);
    Engine::Application::NotifyPaused(paused);
  };
  pause(true);
  ++tally_.focusLosses;
  // Between the two calls, so that the button can be down at the pause and up at the resume.
  if (input.PrimaryHeld() && Chance(0.5)) {
    input.ReleasePrimary();
    ++tally_.releases;
  }
  pause(false);
}

// Returns true only on a call that changed nothing, so the game gets a frame to act on each
// release or key press. With the pointer held and the pause panel open, the first call releases
// and presses Escape, the second lets Escape go, and the third returns true if the panel has
// closed.
bool ChaosDriver::Settle(Engine::World& world) {
  Engine::InputState& input = world.GetInput();
  bool settled = true;
  if (input.PrimaryHeld()) {
    input.ReleasePrimary();
    settled = false;
  }
  const Tavik::Base::UiManager* ui = Tavik::Base::UiManager::Existing();
  if (keyHeld_ != Engine::KeyCode::None) {
    input.ReleaseKey(keyHeld_);
    keyHeld_ = Engine::KeyCode::None;
    settled = false;
  } else if (ui && PausePanel::IsOpen(*ui)) {
    PressKey(input, Engine::KeyCode::Escape);
    settled = false;
  }
  return settled;
}

Engine::Vector2 ChaosDriver::Somewhere() {
  Engine::Vector2 pixels;
  if (Chance(0.5) && OnSomething(pixels)) return pixels;
  const auto across = [&](int side) {
    // Runs from -0.1 to 1.1 of the side: on 1000 pixels, from -100 to 1100.
    return static_cast<float>((random_.NextDouble() * 1.2 - 0.1) * side);
  };
  return {across(Engine::Screen::Width()), across(Engine::Screen::Height())};
}

bool ChaosDriver::OnSomething(Engine::Vector2& pixels) {
  switch (random_.Next(0, 4)) {
    case 0:
      return OnOne<Engine::Button>(pixels);
    case 1:
      return OnOne<Flask>(pixels);
    case 2:
      return OnOne<Ingredient>(pixels);
    default:
      return OnOne<Cauldron>(pixels);
  }
}

template <class T>
bool ChaosDriver::OnOne(Engine::Vector2& pixels) {
  // With none in the world this returns false, and Somewhere falls back to a point anywhere.
  const std::vector<T*> found = Engine::World::Current().FindAll<T>();
  if (found.empty()) return false;
  const T& one = *found[static_cast<size_t>(random_.Next(0, static_cast<int32_t>(found.size())))];
  if constexpr (std::is_same_v<T, Engine::Button>)
    return ShopView::ButtonPoint(&one, pixels);
  else
    return ShopView::Project(ShopView::AimPoint(one.GetSceneObject()), pixels);
}

// One frame in twenty takes no time and one in twenty exactly the longest, extremes that scaling a
// draw would hardly give. The rest draw again: 0.25 makes 0.025 s.
float ChaosDriver::FrameTime() {
  const double pick = random_.NextDouble();
  if (pick < 0.05) {
    ++tally_.stillFrames;
    return 0;
  }
  if (pick < 0.1) return kLongestFrame;
  return static_cast<float>(random_.NextDouble()) * kLongestFrame;
}
