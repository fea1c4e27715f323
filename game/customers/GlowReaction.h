#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/customers/CustomerReaction.h"

// A customer who glows: after a moment the reaction animation plays and the glow (a halo and
// its sparkles, inactive until then) shows.
class GlowReaction : public CustomerReaction {
 public:
  using Super = CustomerReaction;
  static constexpr double kBeforeReaction = 0.2;  // seconds of game time
  static constexpr double kAfterReaction = 1.8;

  // Waits, fires its trigger and shows the glow, waits again and ends (2.0 s in all).
  Engine::Routine ReactCo() override;

  static void Reflect(Engine::ClassBuilder<GlowReaction>& c);

 private:
  Engine::Ref<Engine::Transform> glowFx;
};
