#pragma once

#include <cstdint>

namespace Engine {

class SoundClip;

// Told by the AudioService of every voice it starts, and at which frame: what a check of the
// mix (a test reading a run's sound file) holds the heard onsets against.
class VoiceStartListener {
 public:
  virtual ~VoiceStartListener() = default;
  // `clip` starts on a voice in frame `frame` (Time::FrameCount()) at `volume` (0..1); `music`
  // when it plays at the music's level.
  virtual void VoiceStarted(const SoundClip& clip, bool music, float volume, int64_t frame) = 0;
};

}  // namespace Engine
