#pragma once

namespace Tavik::Base {

class GameModeController;

// A top-level state of the game, of which a GameModeController keeps at most one current.
class IGameMode {
 public:
  virtual ~IGameMode() = default;

  // Once, when the controller registers the mode.
  virtual void Init(GameModeController& controller) = 0;
  // When the mode becomes current / stops being current.
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  // When the mode is asked for again while it is already current.
  virtual void OnReset() = 0;
};

}  // namespace Tavik::Base
