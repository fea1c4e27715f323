#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// Makes shakes with its signal: a sine of `frequency` Hz, `amplitude` strong, fading out
// over `duration` seconds. Every enabled impulse listener of the world feels them.
class ImpulseSource : public Behaviour {
 public:
  using Super = Behaviour;
  float Amplitude() const { return amplitude_; }
  void SetAmplitude(float amplitude) { amplitude_ = amplitude; }
  float Frequency() const { return frequency_; }
  void SetFrequency(float hertz) { frequency_ = hertz; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }

  // Starts an impulse at `position` shaking along `velocity`, whose length scales it.
  // Values that are not finite start nothing.
  void GenerateImpulse(const Vector3& position, const Vector3& velocity);

  static void Reflect(ClassBuilder<ImpulseSource>& c);

 private:
  float amplitude_ = 1.0f;
  float frequency_ = 10.0f;
  float duration_ = 0.5f;
};

}  // namespace Engine
