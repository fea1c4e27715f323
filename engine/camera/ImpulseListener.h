#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// On a virtual camera: adds the world's impulses, times `gain`, to the camera's position.
class ImpulseListener : public Behaviour {
 public:
  using Super = Behaviour;
  float Gain() const { return gain_; }
  void SetGain(float gain) { gain_ = gain; }

  // The displacement to add now; zero while disabled or inactive.
  Vector3 Displacement() const;

  static void Reflect(ClassBuilder<ImpulseListener>& c);

 private:
  float gain_ = 1.0f;
};

}  // namespace Engine
