#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/KeyCode.h"

namespace Engine {
template <class T>
class ClassBuilder;
}

// Hides the direct children of its object when it wakes and shows them once its key is
// held down; after that nothing here hides them again.
class ActivateOnKeypress : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<ActivateOnKeypress>& c);

 protected:
  void Wake() override;
  void Update() override;

 private:
  // Sets every direct child's own active flag, in sibling order; grandchildren keep theirs.
  void SetActive(bool active);

  Engine::KeyCode ActivationKey = Engine::KeyCode::Space;
};
