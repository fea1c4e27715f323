/*
 * Installs a vibration callback in the world's settings: the page's call where a browser offers
 * one, otherwise SDL's first haptic device. The destructor clears the callback only if the
 * constructor installed one, and reaches it through the world, which must still exist then.
 */
#include "engine/platform/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

#ifdef __EMSCRIPTEN__
extern "C" {
// library.js: the page's navigator.vibrate.
int potion_page_can_vibrate();
void potion_page_vibrate(int milliseconds);
}
#endif

namespace Engine {

namespace {

constexpr float kStrength = 0.6f;
constexpr float kLongestSeconds = 1.0f;

// Caps the length before converting: 0.25 gives 250, 5 gives 1000.
Uint32 Milliseconds(float seconds) {
  return static_cast<Uint32>(std::lround(std::min(seconds, kLongestSeconds) * 1000.0f));
}

}  // namespace

SdlHaptics::SdlHaptics(World& world) : world_(world) {
#ifdef __EMSCRIPTEN__
  // SDL has no haptics in a browser: the page vibrates the phone, where it has a vibrator.
  if (potion_page_can_vibrate()) {
    pageVibrates_ = true;
    world_.AppSettings().vibrator = [](float seconds) {
      potion_page_vibrate(static_cast<int>(Milliseconds(seconds)));
    };
    return;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  if (SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
  // A device that cannot rumble counts as none, so a haptic_ that is set is ready for Rumble.
  if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
  if (!haptic_) {
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return;
  }
  world_.AppSettings().vibrator = [this](float seconds) { Rumble(seconds); };
}

SdlHaptics::~SdlHaptics() {
  if (pageVibrates_) world_.AppSettings().vibrator = nullptr;
  if (!haptic_) return;
  // The callback holds this object, so it goes before the device it would play on is closed.
  world_.AppSettings().vibrator = nullptr;
  SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float seconds) {
  SDL_HapticRumblePlay(haptic_, kStrength, Milliseconds(seconds));
}

}  // namespace Engine
