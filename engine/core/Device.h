#pragma once

#include <functional>

namespace Engine {

// The device the game runs on: its vibration. Each world holds its own state
// (std::logic_error without a current world).
class Device {
 public:
  static constexpr float kShortBuzzSeconds = 0.08f;

  // A buzz of `seconds`, when the player's vibration switch is on and the platform gave a
  // vibrator (SDL haptics where present); otherwise nothing.
  static void Vibrate(float seconds = kShortBuzzSeconds);
  static bool VibrationOn();
  static void SetVibrationOn(bool on);
  // Set by the platform layer; an empty function removes it.
  static void SetVibrator(std::function<void(float)> vibrator);
};

}  // namespace Engine
