#pragma once

#include <cstdint>

// The phase of a level, held in a GameStateValue. The numbers are part of the content.
enum class GameState : int32_t {
  Start = 0,
  CustomerEnter = 1,
  TakeOrder = 2,
  PickFlask = 3,
  MixPotion = 4,
  AllIngredientsAdded = 5,
  FillFlask = 6,
  GameDone = 10,
  GameOver = 20,
};
