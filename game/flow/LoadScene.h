#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Image;
template <class T>
class ClassBuilder;
}  // namespace Engine

// The loading scene's component: loads the main scene in the background, replacing the
// scenes loaded so far, and shows the load's progress on a bar once a frame until the main
// scene takes over.
class LoadScene : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  static void Reflect(Engine::ClassBuilder<LoadScene>& c);

 protected:
  void FirstFrame() override;

 private:
  Engine::Routine LoadSceneAsync();

  // The bar whose fill amount (0 to 1) shows the progress; required.
  Engine::Ref<Engine::Image> barFill;
};
