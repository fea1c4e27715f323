#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "app/RunDriver.h"
#include "engine/core/KeyCode.h"
#include "engine/core/SeededRandom.h"
#include "engine/math/MathTypes.h"
#include "game/autoplay/AutoPlayer.h"

namespace Engine {
class InputState;
}

// Random hands on the game for a number of frames, drawn from a seed: the pointer moved,
// pressed, dragged and released anywhere on the screen (a little past its edges too) and on
// what there is to press (the buttons that show, the flasks, the herbs, the cauldron), the
// pause key and the back key, the window losing its focus and getting it back, frame times
// from 0 to 0.1 s. Then it lets go of everything, closes the pause panel when it is open, as
// the person would, and hands the game to the built-in player for the level it finds and the
// next: a game the hands left where no one can play on shows as a player that gets stuck.
class ChaosDriver final : public RunDriver {
 public:
  // What the hands did, for a test to see that they did all of it.
  struct Tally {
    int64_t moves = 0;
    int64_t presses = 0;
    int64_t releases = 0;
    int64_t pauseKeys = 0;
    int64_t focusLosses = 0;
    int64_t stillFrames = 0;  // of no time at all
    int64_t mapFrames = 0;    // on which the map of days was the screen
    int64_t daysFromMap = 0;  // times the map gave way to a day chosen on it
  };

  static constexpr float kLongestFrame = 0.1f;
  static constexpr int kPlayerLevels = 2;

  // The player's lines go to `played`.
  ChaosDriver(uint64_t seed, int64_t chaosFrames, std::ostream& played);

  float BeforeFrame(Engine::World& world, int64_t frame) override;
  bool Finished() const override { return player_ && player_->Finished(); }

  // nullptr until the hands have let go.
  const AutoPlayer* Player() const { return player_ ? &*player_ : nullptr; }
  const Tally& Did() const { return tally_; }

 private:
  float Chaos(Engine::World& world);
  // Counts the frames on the map of days and the days chosen from it.
  void NoteMap();
  // Lets go of the pointer and the keys, or presses the pause key to close the pause panel;
  // true once nothing is held or open.
  bool Settle(Engine::World& world);
  void Move(Engine::InputState& input);
  void Press(Engine::InputState& input);
  void LoseFocus(Engine::World& world);
  void PressKey(Engine::InputState& input, Engine::KeyCode key);
  // A random point: on something to press, on the screen, or a little past its edges.
  Engine::Vector2 Somewhere();
  bool OnSomething(Engine::Vector2& pixels);
  template <class T>
  bool OnOne(Engine::Vector2& pixels);
  float FrameTime();
  bool Chance(double p) { return random_.NextDouble() < p; }

  Engine::SeededRandom random_;
  uint64_t seed_;
  int64_t chaosFrames_;
  std::ostream& played_;
  std::optional<AutoPlayer> player_;
  Engine::KeyCode keyHeld_ = Engine::KeyCode::None;
  Tally tally_;
  bool onMap_ = false;  // the map of days was the screen at the last frame
};
