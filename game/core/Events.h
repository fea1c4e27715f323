#pragma once

#include "base/events/IEvent.h"
#include "engine/core/Ref.h"

class Flask;
class Ingredient;

// Every event the game raises or declares is in this one file, so the game's channels can be
// read in one place.
namespace Tavik::Events {

// Declared but not raised: the take-order click reaches the level mode through its button.
struct TakeOrderClicked : IEvent {};

// The player has taken the order; a flask may now be picked.
struct PickFlaskStarted : IEvent {};

// The player picked this flask.
struct FlaskPicked : IEvent {
  Engine::Ref<::Flask> flask;
};

// The flask is in place; ingredients may now be added.
struct MixingStarted : IEvent {};

// Declared but not raised: the level keeps this phase in its game state instead.
struct AllIngredientsAdded : IEvent {};

// The player pressed the mix button.
struct FillStarted : IEvent {};

// An ingredient was picked up by touch.
struct IngredientPickedUp : IEvent {
  Engine::Ref<::Ingredient> ingredient;
};

// An ingredient was released away from the cauldron.
struct IngredientDropped : IEvent {
  Engine::Ref<::Ingredient> ingredient;
};

// Declared but not raised: the cauldron reports added ingredients through its own event.
struct IngredientAdded : IEvent {
  Engine::Ref<::Ingredient> ingredient;
};

// The player asked, on the pause panel, to play the current day again from its start.
struct PlayDayAgainClicked : IEvent {};

// The player asked, on the pause panel, to leave the day for the map of days.
struct BackToMapClicked : IEvent {};

}  // namespace Tavik::Events
