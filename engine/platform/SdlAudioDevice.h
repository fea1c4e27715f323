#pragma once

#include <cstdint>

namespace Engine {

class AudioService;

// The sound card, fed by a world's mixer through SDL's audio callback (which runs on SDL's
// audio thread and only pulls samples: AudioMixer::Mix). Opening never fails the game: with
// no audio driver or device the service goes on mixing frames itself and nothing is heard.
// The device must close before the service goes; this class closes it when destroyed.
class SdlAudioDevice {
 public:
  explicit SdlAudioDevice(AudioService& audio);
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool IsOpen() const { return device_ != 0; }
  // Silences the device while the application is in the background.
  void SetPaused(bool paused);

 private:
  static void Pull(void* mixer, uint8_t* stream, int bytes);

  AudioService& audio_;
  uint32_t device_ = 0;
};

}  // namespace Engine
