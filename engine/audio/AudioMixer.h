#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicDucker.h"
#include "engine/audio/SpscQueue.h"

namespace Engine {

// Our software mixer: a fixed set of voices summed into interleaved 16-bit stereo at
// kOutputRate, on demand. Music voices and effects are summed apart, each at its level; an
// effect that starts ducks the music for a moment (MusicDucker), and the master goes through
// a limiter (Limiter, which delays the output by its short look-ahead) so the sum never clips. Two threads may share it: the game thread only Submits commands
// and reads EndedGeneration; the consumer (the audio device's callback, or the game thread
// itself when there is no device) only calls Mix. Nothing here allocates after construction.
class AudioMixer {
 public:
  static constexpr int32_t kOutputRate = 44100;
  static constexpr int32_t kOutputChannels = 2;
  static constexpr int kMaxVoices = 32;
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;

  AudioMixer();

  // Game thread. False when the queue is full (the consumer has not mixed for a long time):
  // the command is dropped.
  bool Submit(const AudioCommand& command);
  // Game thread: the generation of the last play of `slot` that ended, whether it ran out,
  // was stopped or faded out.
  uint32_t EndedGeneration(int slot) const {
    return ended_[static_cast<size_t>(slot)].load(std::memory_order_acquire);
  }

  // Consumer thread: applies the commands submitted so far, then fills `out` (interleaved
  // left, right; an odd last sample is left silent) with the sum of the playing voices.
  void Mix(std::span<int16_t> out);
  // Consumer thread: what Mix does to the voices for `frames` output frames, without summing
  // samples nobody hears: positions and fades advance, and every voice ends in the call in
  // which Mix would have ended it.
  void Advance(int64_t frames);

 private:
  static constexpr int kChunkFrames = 256;

  void Apply(const AudioCommand& command);
  void Start(AudioVoice& voice, const AudioCommand& command);
  void End(AudioVoice& voice, int slot);
  void ApplyCommands();
  // Adds `frames` frames of the voice into `into`; false once it has ended.
  bool MixVoice(AudioVoice& voice, int frames, std::span<float> into);
  // Adds `count` frames of a voice that neither fades nor reaches its clip's last frame.
  static void MixRun(AudioVoice& voice, int count, float* into);
  template <bool kMono>
  static void MixRunOf(AudioVoice& voice, int count, float* into);
  // Mixes (into, when given) or only steps one frame of a voice; false once it has ended.
  static bool StepFrame(AudioVoice& voice, float* into);
  // Steps a voice `frames` frames without mixing; false once it has ended.
  static bool AdvanceVoice(AudioVoice& voice, int64_t frames);
  void MixChunk(std::span<int16_t> out, int frames);
  // The chunk's music at its (ducked) level and effects at theirs, summed in music_.
  void SumInMusic(int frames);

  SpscQueue<AudioCommand, 1024> commands_;
  std::array<AudioVoice, kMaxVoices> voices_{};
  std::array<std::atomic<uint32_t>, kMaxVoices> ended_{};
  std::array<float, kChunkFrames * kOutputChannels> music_{};
  std::array<float, kChunkFrames * kOutputChannels> effects_{};
  MusicDucker ducker_{kOutputRate};
  Limiter limiter_{kOutputRate};
  float master_ = 1;
  float musicLevel_ = 1;
  float effectsLevel_ = 1;
};

}  // namespace Engine
