/*
 * Reads and writes the vibration switch and vibrator held in the current world's settings.
 */
#include "engine/core/Device.h"

#include <cmath>

#include "engine/core/World.h"

namespace Engine {

void Device::Vibrate(float seconds) {
  ApplicationSettings& settings = World::Current().AppSettings();
  // Zero, negative, NaN and infinite durations end here, as does a missing vibrator: calling an
  // empty std::function would throw std::bad_function_call.
  if (!settings.vibrationOn || !settings.vibrator || !std::isfinite(seconds) || seconds <= 0) {
    return;
  }
  settings.vibrator(seconds);
}

bool Device::VibrationOn() {
  return World::Current().AppSettings().vibrationOn;
}

void Device::SetVibrationOn(bool on) {
  World::Current().AppSettings().vibrationOn = on;
}

void Device::SetVibrator(std::function<void(float)> vibrator) {
  World::Current().AppSettings().vibrator = std::move(vibrator);
}

}  // namespace Engine
