#pragma once

struct _SDL_Haptic;

namespace Engine {

class World;

// The device's vibration through SDL's haptics (in a browser, the page's vibration call),
// given to a world as its vibrator (Device::Vibrate). Without a haptic device, nothing is
// given and nothing fails.
class SdlHaptics {
 public:
  explicit SdlHaptics(World& world);
  ~SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  bool IsOpen() const { return haptic_ != nullptr; }

 private:
  void Rumble(float seconds);

  World& world_;
  _SDL_Haptic* haptic_ = nullptr;
  bool pageVibrates_ = false;
};

}  // namespace Engine
