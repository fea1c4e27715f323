#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MixingInput.h"
#include "game/flow/PickFlaskInput.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// The gameplay part of the configuration: the templates of the two input set-ups a level
// creates, each named by its marker ({"template": "PickFlaskInput"}).
struct GameplayVars {
  Engine::Ref<PickFlaskInput> pickFlaskInput;
  Engine::Ref<MixingInput> mixingInput;

  static void Reflect(Engine::ClassBuilder<GameplayVars>& c);
};
