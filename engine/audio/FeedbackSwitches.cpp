/*
 * Holds no switch state of its own: the getters and setters look up the world's AudioService on
 * each call and forward to it, so a change made through one instance shows in the others. Vibrate
 * goes to Device instead of the service.
 */
#include "engine/audio/FeedbackSwitches.h"

#include "engine/audio/AudioService.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/Device.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

AudioService& Audio(const Component& component) {
  return component.GetSceneObject().GetWorld().Service<AudioService>();
}

}  // namespace

bool FeedbackSwitches::SoundOn() const {
  return Audio(*this).SoundOn();
}

void FeedbackSwitches::SetSoundOn(bool on) {
  Audio(*this).SetSoundOn(on);
}

bool FeedbackSwitches::VibrationOn() const {
  return Audio(*this).VibrationOn();
}

void FeedbackSwitches::SetVibrationOn(bool on) {
  Audio(*this).SetVibrationOn(on);
}

void FeedbackSwitches::Vibrate() {
  Device::Vibrate();
}

void FeedbackSwitches::OnEnable() {
  if (vibrateOnEnable) Vibrate();
}

// Only the setters and Vibrate are listed as methods; the two getters are left to C++ callers.
void FeedbackSwitches::Reflect(ClassBuilder<FeedbackSwitches>& c) {
  c.Field("vibrateOnEnable", &FeedbackSwitches::vibrateOnEnable)
      .Method("SetSoundOn", &FeedbackSwitches::SetSoundOn)
      .Method("SetVibrationOn", &FeedbackSwitches::SetVibrationOn)
      .Method("Vibrate", &FeedbackSwitches::Vibrate);
}

}  // namespace Engine
