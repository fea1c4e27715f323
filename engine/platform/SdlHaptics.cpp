/*
 * Opens the first haptic device and hands the world a function that rumbles it; if any step fails,
 * what was opened is closed and the world's vibrator is left as it was.
 */
#include "engine/platform/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace Engine {

namespace {

constexpr float kStrength = 0.6f;
constexpr float kLongestSeconds = 1.0f;

}  // namespace

SdlHaptics::SdlHaptics(World& world) : world_(world) {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  if (SDL_NumHaptics() > 0) haptic_ = SDL_HapticOpen(0);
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
  if (!haptic_) return;
  // The function captured this object, so the world must drop it before the device closes.
  world_.AppSettings().vibrator = nullptr;
  SDL_HapticClose(haptic_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float seconds) {
  // Seconds become whole milliseconds, capped at kLongestSeconds: 0.25 gives 250, and 3 gives
  // 1000.
  const auto ms = static_cast<Uint32>(std::lround(std::min(seconds, kLongestSeconds) * 1000.0f));
  SDL_HapticRumblePlay(haptic_, kStrength, ms);
}

}  // namespace Engine
