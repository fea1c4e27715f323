#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class ClassBuilder;

// The player's sound and vibration switches as operations content binds events to (a pause
// panel's toggles call SetSoundOn / SetVibrationOn with the toggle's state), and a short
// buzz (Vibrate) for moments that deserve one; with `vibrateOnEnable` the buzz comes whenever
// the component becomes enabled, so an animation clip that activates its object buzzes. Every
// instance reaches the same switches: the world's AudioService, which keeps them in the
// settings file.
class FeedbackSwitches : public Behaviour {
 public:
  using Super = Behaviour;
  bool vibrateOnEnable = false;

  bool SoundOn() const;
  void SetSoundOn(bool on);
  bool VibrationOn() const;
  void SetVibrationOn(bool on);
  // A short buzz, when vibration is on and the device has a vibrator.
  void Vibrate();

  static void Reflect(ClassBuilder<FeedbackSwitches>& c);

 protected:
  void OnEnable() override;
};

}  // namespace Engine
