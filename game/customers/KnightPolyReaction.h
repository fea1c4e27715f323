#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/motion/TimelinePlayer.h"
#include "engine/render/Renderer.h"
#include "game/customers/CustomerReaction.h"
#include "game/customers/KnightDebris.h"

class Flask;

// A knight turned into a frog: his body stops drawing, his loose pieces (hidden until then)
// fall, the flask in his hand drops and the frog's timeline plays, all at once.
class KnightPolyReaction : public CustomerReaction {
 public:
  static constexpr double kReactionTime = 2.0;  // seconds of game time

  // Makes every change, waits and ends (2.0 s in all).
  Engine::Routine ReactCo() override;

  static void Reflect(Engine::ClassBuilder<KnightPolyReaction>& c);

 protected:
  // Gathers the pieces on this object and all its descendants, inactive ones included, in
  // hierarchy order, and hides them.
  void Wake() override;

 private:
  void DropDebris();
  // The flask gets a body of its own that physics moves; one it already has stops being
  // kinematic instead, so the object never holds two.
  static void DropFlask(Flask& flask);

  Engine::Ref<Engine::TimelinePlayer> frog;
  std::vector<Engine::Ref<Engine::Renderer>> hideOnReaction;
  std::vector<Engine::Ref<KnightDebris>> debris;
};
