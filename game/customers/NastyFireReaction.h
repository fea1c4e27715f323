#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/customers/CustomerReaction.h"

// A nasty customer who catches fire: after a moment the reaction animation plays and the
// fire effect (inactive until then) shows.
class NastyFireReaction : public CustomerReaction {
 public:
  using Super = CustomerReaction;
  static constexpr double kBeforeReaction = 0.3;  // seconds of game time
  static constexpr double kAfterReaction = 1.5;

  // Waits, fires its trigger ("React") and shows the fire, waits again and ends (1.8 s in all).
  Engine::Routine ReactCo() override;

  static void Reflect(Engine::ClassBuilder<NastyFireReaction>& c);

 private:
  Engine::Ref<Engine::Transform> fireFx;
};
