#pragma once

#include "engine/core/InputState.h"
#include "engine/math/MathTypes.h"

// The built-in player's hand on the pointer, its only way of acting on the game: it plays
// gestures into an input state one frame at a time, as the window feeds a person's mouse.
// Times are in seconds of unscaled game time, so a gesture takes as long at any frame rate.
class PointerHand {
 public:
  explicit PointerHand(Engine::InputState& input) : input_(input) {}

  // A press at `pixels` in the coming frame and its release in the frame after.
  void Tap(const Engine::Vector2& pixels);
  // A press at `from` in the coming frame; then, still held, the pointer slides to `to` over
  // `seconds` and stays there until Release.
  void Drag(const Engine::Vector2& from, const Engine::Vector2& to, double seconds);
  // Still held, slides on from where the pointer is to `to` over `seconds`.
  void SlideTo(const Engine::Vector2& to, double seconds);
  // Lets go where the pointer is, in the coming frame.
  void Release();
  // Where it put the pointer last, in pixels.
  Engine::Vector2 At() const { return at_; }

  // Whether a gesture still has frames to play; a drag that has slid to its end is not.
  bool Busy() const { return motion_ != Motion::None; }

  // Plays the coming frame's part of the gesture; call once before every frame, with the
  // unscaled game time the frame starts at.
  void Frame(double now);

 private:
  enum class Motion { None, Press, TapRelease, Slide, Release };
  void Slide(double now);
  void PointAt(const Engine::Vector2& pixels);

  Engine::InputState& input_;
  Motion motion_ = Motion::None;
  bool tap_ = false;
  Engine::Vector2 from_{0, 0};
  Engine::Vector2 to_{0, 0};
  Engine::Vector2 at_{0, 0};
  double seconds_ = 0;
  double start_ = -1;  // when the slide began; -1: in the coming frame
};
