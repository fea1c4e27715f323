#pragma once

#include <vector>

#include "base/components/AutoEventHandler.h"
#include "base/components/IGameMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tavik::Base {

class GameModeController;

// Base of every game mode: a scene component on a scene object of its own, switched on
// (component enabled, object active) while it is current and off otherwise. Listeners the
// mode attaches with AddAutoEventListener while it is current are taken off when it exits.
// Overrides call the base operation first.
class GameMode : public Engine::Behaviour, public IGameMode {
 public:
  using Super = Engine::Behaviour;
  // Remembers the controller and forgets any listener records.
  void Init(GameModeController& controller) override;
  // Enables this component and activates its scene object.
  void OnEnter() override;
  // Takes off the auto event listeners, then disables this component and deactivates its
  // scene object.
  void OnExit() override;
  void OnReset() override {}

 protected:
  // Adds the callback to the event and records it, to be taken off when the mode exits.
  void AddAutoEventListener(Engine::Event<>& vortaEvent, Engine::Callback<> vortaAction);
  // The same, unless an equal record (same event, equal callback) was made since the mode
  // last exited. Listeners attached by others are not looked at.
  void AddUniqueAutoEventListener(Engine::Event<>& vortaEvent, Engine::Callback<> vortaAction);

  // The controller that registered this mode; empty before Init.
  Engine::Ref<GameModeController> controller;

 private:
  void RemoveAllAutoEventListeners();

  std::vector<AutoEventHandler> autoEventHandlers;  // in the order attached
};

}  // namespace Tavik::Base
