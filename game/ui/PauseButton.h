#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

// Makes the Button beside it the game's pause button: each click opens the pause panel. Any
// screen may carry one, so the game can be paused from every phase by touch alone.
class PauseButton final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // What a click does: opens the pause panel of the scene's UI manager.
  void Pause();

  static void Reflect(Engine::ClassBuilder<PauseButton>& c);

 protected:
  void Wake() override;
};
