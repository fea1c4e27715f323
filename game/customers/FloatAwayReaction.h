#pragma once

#include "game/customers/CustomerReaction.h"

// A customer made light floats off: after a moment the reaction animation plays and the whole
// customer drifts up by `height` metres, where it stays. The height is kept small enough in
// content that the customer stays in the camera's view.
class FloatAwayReaction : public CustomerReaction {
 public:
  using Super = CustomerReaction;
  static constexpr double kBeforeReaction = 0.2;  // seconds of game time
  static constexpr double kAfterReaction = 1.8;

  // Waits, fires its trigger and starts the rise, which lasts until the routine ends (2.0 s in
  // all).
  Engine::Routine ReactCo() override;

  static void Reflect(Engine::ClassBuilder<FloatAwayReaction>& c);

 protected:
  void Triggered() override;

 private:
  float height = 1.0f;  // metres
};
