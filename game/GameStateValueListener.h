/*
 * Ties the generic value listener to GameState and GameStateValue, adding no behaviour of its own.
 */
#pragma once

#include "base/values/BaseValueListener.h"
#include "game/GameState.h"
#include "game/GameStateValue.h"

class GameStateValueListener : public Tavik::Base::BaseValueListener<GameState, GameStateValue> {
 public:
  using Super = Tavik::Base::BaseValueListener<GameState, GameStateValue>;
};
