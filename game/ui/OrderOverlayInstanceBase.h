#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// What shows an order on the order overlay: one instance for each kind of order, whose scene
// object the overlay shows and hides.
class OrderOverlayInstanceBase : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  // A new order has just been shown.
  virtual void ShowAfterEnter() = 0;
  // The order is shown again after the player picked a flask.
  virtual void ShowAfterFlaskPick() = 0;
};
