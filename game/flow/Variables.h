#pragma once

#include "engine/core/Asset.h"
#include "game/flow/GameplayVars.h"
#include "game/core/LabelVars.h"

namespace Engine {
template <class T>
class ClassBuilder;
}  // namespace Engine

// The game's configuration, one data asset reached through Main::Instance()->Variables().
// Content: {"type": "Variables", "gameplay": {"pickFlaskInput": {"template": "PickFlask"},
// "mixingInput": {"template": "Mixing"}}, "label": {"fillSpeed": 0.5}}. Read, never written.
class Variables : public Engine::Asset {
 public:
  using Super = Engine::Asset;
  GameplayVars gameplay;
  LabelVars label;

  static void Reflect(Engine::ClassBuilder<Variables>& c);
};
