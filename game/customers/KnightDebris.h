#pragma once

#include "engine/core/Component.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// A loose piece of a knight, with a rigid body of its own that holds it still (kinematic)
// until the piece falls.
class KnightDebris : public Engine::Component {
 public:
  // Lets physics take the piece: its body stops being kinematic.
  void Drop();

  static void Reflect(Engine::ClassBuilder<KnightDebris>& c);
};
