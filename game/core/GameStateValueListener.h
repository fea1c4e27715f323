/*
 * Binds the generic value listener to the level's phase and adds no behaviour of its own.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "game/core/GameState.h"
#include "game/core/GameStateValue.h"

class GameStateValueListener : public Tavik::Base::BaseValueListener<GameState, GameStateValue> {
 public:
  using Super = Tavik::Base::BaseValueListener<GameState, GameStateValue>;
};
