#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The loading scene's component: loads the main scene in the background, replacing the
// scenes loaded so far, and follows the load once a frame until the main scene takes over.
class LoadScene : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

 protected:
  void FirstFrame() override;

 private:
  Engine::Routine LoadSceneAsync();
};
