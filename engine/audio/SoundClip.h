#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A sound asset: 16-bit PCM samples, mono or stereo, read from a WAV file relative to the
// content folder ({"type": "SoundClip", "name": "Splash", "file": "sounds/splash.wav"}).
// A clip is short by design (effects and a looped tune), so it is read whole at load time.
// A file that is missing, broken, of another format, longer than kMaxSeconds or bigger than
// kMaxFileBytes is a content problem of the asset's file. The mixer reads the samples on the
// audio thread, so a clip is loaded before it first plays and never changes after. Content's
// samples count against the content's memory budget (ContentStore::kMaxContentBytes).
class SoundClip : public Asset {
 public:
  using Super = Asset;
  static constexpr double kMaxSeconds = 10.0;
  static constexpr std::uintmax_t kMaxFileBytes = 2u * 1024u * 1024u;
  static constexpr int32_t kMinSampleRate = 8000;
  static constexpr int32_t kMaxSampleRate = 48000;

  // Reads the file named in content; each reason it cannot is a problem of the asset's file.
  void ReadNamedFiles(ReadContext& context) override;

  // Replaces the samples with those of a WAV file; std::runtime_error (and the clip
  // unchanged) when it cannot be read or breaks a limit above.
  void LoadWav(const std::filesystem::path& path);

  // Interleaved samples (left, right for stereo); Frames() of them per channel.
  std::span<const int16_t> Samples() const { return samples_; }
  int32_t Channels() const { return channels_; }
  int32_t SampleRate() const { return sampleRate_; }
  int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate_; }

  static void Reflect(ClassBuilder<SoundClip>& c);

 private:
  // A WAV file read and checked, its samples not yet decoded.
  struct Wav;
  // std::runtime_error when the file cannot be read or breaks a limit above.
  static Wav ReadWav(const std::filesystem::path& path);
  void Decode(const Wav& wav);

  std::string file_;
  std::vector<int16_t> samples_;
  int32_t channels_ = 1;
  int32_t sampleRate_ = 22050;
};

}  // namespace Engine
