#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameStateValue;

namespace Engine {
template <class T>
class ClassBuilder;
}

// Pauses the game from outside its screens: Escape and the phone's back button open the
// pause panel during play and close it again, and the app losing the focus opens it (coming
// back leaves it open for the player to resume). Play is while the UI manager shows a panel
// and the phase is neither GameOver nor GameDone; before the game's screens exist (loading)
// nothing happens. It lives on an object that stays active, such as the UI manager's.
class PauseController final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // Closes the pause panel when it is open, else opens it during play.
  void TogglePause();

  static void Reflect(Engine::ClassBuilder<PauseController>& c);

 protected:
  void Update() override;
  void OnApplicationPaused(bool paused) override;

 private:
  bool InPlay() const;

  Engine::Ref<GameStateValue> gameState;  // set in content: the level's phase
};
