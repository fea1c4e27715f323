#pragma once

#include "base/values/BaseValue.h"
#include "game/core/GameState.h"

// The level's phase, set by the level mode and the level and followed by listeners.
class GameStateValue : public Tavik::Base::BaseValue<GameState> {
 public:
  using Super = Tavik::Base::BaseValue<GameState>;
};
