/*
 * Looks up the current world's settings afresh on each call and keeps no state here, so changing
 * the world changes the switch and vibrator used.
 */
#include "engine/core/Device.h"

#include <cmath>

#include "engine/core/World.h"

namespace Engine {

namespace {
ApplicationSettings& SettingsNow() {
  return World::Current().AppSettings();
}
}  // namespace

void Device::Vibrate(float seconds) {
  ApplicationSettings& settings = SettingsNow();
  // NaN passes the `seconds <= 0` test, so isfinite has to stop it; an empty vibrator would throw
  // std::bad_function_call when called.
  if (!settings.vibrationOn || !settings.vibrator || !std::isfinite(seconds) || seconds <= 0) {
    return;
  }
  settings.vibrator(seconds);
}

bool Device::VibrationOn() {
  return SettingsNow().vibrationOn;
}

void Device::SetVibrationOn(bool on) {
  SettingsNow().vibrationOn = on;
}

void Device::SetVibrator(std::function<void(float)> vibrator) {
  SettingsNow().vibrator = std::move(vibrator);
}

}  // namespace Engine
