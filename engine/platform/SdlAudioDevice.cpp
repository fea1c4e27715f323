#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>

#include <span>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz

}  // namespace

SdlAudioDevice::SdlAudioDevice(AudioService& audio) : audio_(audio) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioMixer::kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = AudioMixer::kOutputChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudioDevice::Pull;
  wanted.userdata = &audio.Mixer();
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts our format to the device's.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    Log::Info(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audio_.SetDeviceAttached(true);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  // Closing waits for a running callback, so the mixer is no longer touched after it.
  SDL_CloseAudioDevice(device_);
  audio_.SetDeviceAttached(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::Pull(void* mixer, uint8_t* stream, int bytes) {
  // SDL hands a buffer aligned for its sample format, here 16-bit.
  auto* samples = reinterpret_cast<int16_t*>(stream);
  static_cast<AudioMixer*>(mixer)->Mix(
      std::span<int16_t>(samples, static_cast<size_t>(bytes) / sizeof(int16_t)));
}

}  // namespace Engine
