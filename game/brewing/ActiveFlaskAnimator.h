#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimationController.h"

class Flask;

// Carries the picked flask through its animations: the flask hangs from the hat, and each
// step fires one trigger of the animation controller on this object.
class ActiveFlaskAnimator : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  void Restart();          // "Idle"
  void PickFromCounter();  // "Move"
  void FillInCauldron();   // "Fill"
  void Present();          // "Filled"
  void PutLabelBackOn();   // "Labeled"
  // Hangs the flask from the hat; it keeps its world position, rotation and scale.
  void SetFlask(Flask& flask);

  static void Reflect(Engine::ClassBuilder<ActiveFlaskAnimator>& c);

 protected:
  void Wake() override;

 private:
  Engine::Ref<Engine::Transform> flaskHat;
  Engine::Ref<Engine::AnimationController> animator;
};
