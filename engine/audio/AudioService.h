#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FeedbackSettings.h"
#include "engine/core/FrameService.h"
#include "engine/core/WorldService.h"

namespace Engine {

class SaveFile;
class SoundClip;
class VoiceStartListener;

// The world's sounds (World::Service<AudioService>()): starts and stops voices of the mixer,
// plays one music track with cross-fades, and keeps the player's sound and vibration
// switches in the settings save file. Game thread only; the mixer is the one part another
// thread (the audio device's callback) touches.
//
// Without a device attached nobody hears the mix, so the service only advances the voices by
// each frame's share of samples (by the unscaled frame time, counted from the world's start so
// that no frame gains or loses a sample): they end in the same frame as when mixed. A capture
// (SetCapturing: the mix written to a file, or a test listening) mixes those samples instead,
// readable as FrameSamples(); it is only taken while no device is attached. With a device,
// the device's callback pulls from Mixer() instead.
class AudioService : public WorldService, public FrameService {
 public:
  // A playing voice: its slot and which play of that slot it is. 0 is no voice.
  using VoiceId = uint64_t;
  struct PlayOptions {
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed, AudioMixer::kMinPitch..kMaxPitch
    bool loop = false;
    float gain = 1;  // the start of a fade (0 for a fade-in)
    bool music = false;  // at the music's level (and ducked by effects), else an effect's
  };
  static constexpr const char* kSettingsFile = "settings.json";
  static constexpr const char* kSettingsKey = "FeedbackSettings";
  // The longest frame mixed without a device; the rest of a longer one is skipped.
  static constexpr int32_t kMaxFrameSamples =
      AudioMixer::kOutputRate / 4 * AudioMixer::kOutputChannels;

  explicit AudioService(World& world);
  ~AudioService() override;

  // Starts `clip` on a free voice; `owner` tags it for StopOwnedBy (nullptr: nobody). 0 when
  // the clip is empty, every voice is busy or the mixer's queue is full.
  VoiceId Play(const SoundClip& clip, const PlayOptions& options, const void* owner);
  void Stop(VoiceId voice);
  // `listener` hears of every voice started from now on, until removed; it must outlive its
  // listening. A rare act (a test's or a tool's), not a per-frame one.
  void AddStartListener(VoiceStartListener& listener);
  void RemoveStartListener(VoiceStartListener& listener);
  void StopOwnedBy(const void* owner);
  void SetVolumeAndPitch(VoiceId voice, float volume, float pitch);
  bool IsPlaying(VoiceId voice) const;
  int PlayingCount() const;

  // Cross-fades from the current track to `clip` (looped) over `fadeSeconds`; nullptr fades
  // the music out. Playing the track already playing changes nothing.
  void PlayMusic(const SoundClip* clip, float fadeSeconds, float volume = 1);
  const SoundClip* Music() const { return music_; }

  // The player's switches (both on until LoadSettings reads them). Setting one stores both
  // in the settings file at once: a rare act, not a per-frame one.
  bool SoundOn() const { return settings_.soundOn; }
  void SetSoundOn(bool on);
  bool VibrationOn() const { return settings_.vibrationOn; }
  void SetVibrationOn(bool on);
  // The levels of the music and of the effects, 0 to 1 (values outside are clamped), kept
  // in the settings file with the switches: at once, or (Keep::Later, a level dragged along
  // a slider and heard as it moves) at the next StoreSettings.
  enum class Keep { Now, Later };
  float MusicLevel() const { return settings_.musicLevel; }
  void SetMusicLevel(float level, Keep keep = Keep::Now);
  float EffectsLevel() const { return settings_.effectsLevel; }
  void SetEffectsLevel(float level, Keep keep = Keep::Now);
  // Writes the switches and levels to the settings file.
  void StoreSettings();
  // Reads the switches and levels from the settings file (the app does so at start).
  void LoadSettings();

  // The language the player chose ("" until one is: the device's is used), kept in the
  // settings file beside the switches, as a record of its own.
  static constexpr const char* kLanguageKey = "Language";
  std::string ChosenLanguage();
  void SetChosenLanguage(const std::string& language);

  // The mixer's consumer side, for the device's callback.
  AudioMixer& Mixer() { return mixer_; }
  // While a device is attached, this service stops mixing frames itself.
  void SetDeviceAttached(bool attached) { deviceAttached_ = attached; }
  bool DeviceAttached() const { return deviceAttached_; }
  // A capture wants each frame's samples from FrameSamples(); false (nothing changes) while
  // a device is attached, whose callback takes the samples.
  bool SetCapturing(bool on);
  bool Capturing() const { return capturing_; }
  // Whether this service mixes each frame itself: for a capture, while no device listens.
  bool MixesFrames() const { return capturing_ && !deviceAttached_; }
  // The samples mixed for the last frame while capturing (interleaved stereo); none
  // otherwise.
  std::span<const int16_t> FrameSamples() const {
    return std::span<const int16_t>(frameSamples_).first(frameSampleCount_);
  }

  void Run(World& world) override;

 private:
  struct Slot {
    uint32_t generation = 0;
    const void* owner = nullptr;
  };

  static VoiceId MakeId(int slot, uint32_t generation);
  // The slot a live id names, or -1.
  int SlotOf(VoiceId voice) const;
  bool Busy(int slot) const;
  // A command of `kind` for the play voice `slot` now holds.
  AudioCommand VoiceCommand(AudioCommand::Kind kind, int slot) const;
  // False (with a warning, once) when the mixer's queue is full and the command is dropped.
  bool Send(const AudioCommand& command);
  // Sets a level of the settings (clamped) and stores them.
  void SetLevel(float FeedbackSettings::*level, float value, Keep keep);
  // Hands the switches to the mixer and the device.
  void ApplySettings();
  SaveFile& Settings();

  World& world_;
  AudioMixer mixer_;
  std::array<Slot, AudioMixer::kMaxVoices> slots_{};
  std::vector<VoiceStartListener*> startListeners_;
  const SoundClip* music_ = nullptr;
  VoiceId musicVoice_ = 0;
  std::unique_ptr<SaveFile> settingsFile_;
  FeedbackSettings settings_;
  std::vector<int16_t> frameSamples_;
  size_t frameSampleCount_ = 0;
  int64_t mixedFrames_ = 0;  // output frames due since the world started
  bool deviceAttached_ = false;
  bool capturing_ = false;
  bool warnedFull_ = false;
};

}  // namespace Engine
