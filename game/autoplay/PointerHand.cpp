/*
 * Plays pointer gestures as a small state machine: Tap, Drag, SlideTo and Release only record what
 * to do, and Frame carries it out one step per call. A new gesture replaces one still pending,
 * which is why IngredientDrop waits until Busy is false.
 */
#include "game/autoplay/PointerHand.h"

#include <algorithm>

void PointerHand::Tap(const Engine::Vector2& pixels) {
  from_ = to_ = pixels;
  tap_ = true;
  motion_ = Motion::Press;
}

void PointerHand::Drag(const Engine::Vector2& from, const Engine::Vector2& to, double seconds) {
  from_ = from;
  to_ = to;
  seconds_ = seconds;
  tap_ = false;
  motion_ = Motion::Press;
}

void PointerHand::SlideTo(const Engine::Vector2& to, double seconds) {
  from_ = at_;
  to_ = to;
  seconds_ = seconds;
  start_ = -1;
  motion_ = Motion::Slide;
}

void PointerHand::Release() {
  motion_ = Motion::Release;
}

void PointerHand::Frame(double now) {
  switch (motion_) {
    case Motion::Press:
      PointAt(from_);
      input_.PressPrimary();
      // The slide is timed from the press, so even a drag of 0 seconds takes two frames: the
      // press, then the arrival.
      start_ = now;
      motion_ = tap_ ? Motion::TapRelease : Motion::Slide;
      break;
    case Motion::TapRelease:
    case Motion::Release:
      input_.ReleasePrimary();
      motion_ = Motion::None;
      break;
    case Motion::Slide:
      Slide(now);
      break;
    case Motion::None:
      break;
  }
}

// Eased in and out, as a hand speeds up and slows down again.
void PointerHand::Slide(double now) {
  if (start_ < 0) start_ = now;
  const double t = seconds_ > 0 ? std::clamp((now - start_) / seconds_, 0.0, 1.0) : 1.0;
  // A quarter of the time covers about 0.16 of the way, and half the time exactly half.
  const float eased = static_cast<float>(t * t * (3 - 2 * t));
  PointAt(from_ + (to_ - from_) * eased);
  if (t >= 1) motion_ = Motion::None;
}

void PointerHand::PointAt(const Engine::Vector2& pixels) {
  at_ = pixels;
  input_.SetPointerPosition(pixels);
}
