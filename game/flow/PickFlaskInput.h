#pragma once

#include "engine/core/Component.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// Marks the root of the input set-up the level creates while the player picks a flask, so
// the configuration can name that template by class.
class PickFlaskInput : public Engine::Component {
 public:
  static void Reflect(Engine::ClassBuilder<PickFlaskInput>& c);
};
