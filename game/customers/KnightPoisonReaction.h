#pragma once

#include "game/customers/CustomerReaction.h"

// A knight who is poisoned: after a moment his reaction animation plays.
class KnightPoisonReaction : public CustomerReaction {
 public:
  using Super = CustomerReaction;
  static constexpr double kBeforeReaction = 0.2;  // seconds of game time
  static constexpr double kAfterReaction = 1.8;

  // Waits, fires its trigger ("React") on the reaction's animator, waits again and ends (2.0 s
  // in all).
  Engine::Routine ReactCo() override;
};
