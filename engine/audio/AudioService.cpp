/*
 * Turns the game's requests for sounds, music and sound settings into commands for the mixer, and
 * moves the mixer along with the world's unscaled clock. A play takes a free mixer slot under a
 * new generation number, and the voice id it returns packs both, so an id stops matching once its
 * play has ended. The mixer's ended generations are the only sign that a slot is free again, so a
 * stop or fade shows here only after the mixer has applied it. Settings are read from their file
 * on first use, before a change is made to them.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundClip.h"
#include "engine/audio/VoiceStartListener.h"
#include "engine/core/Log.h"
#include "engine/core/Ticks.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/SaveFile.h"

namespace Engine {

AudioService::AudioService(World& world)
    : world_(world), frameSamples_(static_cast<size_t>(kMaxFrameSamples)) {
  world.AddService(FramePhase::Audio, *this);
}

AudioService::~AudioService() {
  world_.RemoveService(FramePhase::Audio, *this);
}

AudioService::VoiceId AudioService::MakeId(int slot, uint32_t generation) {
  // The slot is stored plus one, so 0 can mean no voice: slot 3 in generation 2 gives 2 * 256 + 4
  // = 516.
  return static_cast<VoiceId>(generation) << 8 | static_cast<VoiceId>(slot + 1);
}

int AudioService::SlotOf(VoiceId voice) const {
  const auto slot = static_cast<int>(voice & 0xFF) - 1;
  if (slot < 0 || slot >= AudioMixer::kMaxVoices) return -1;
  const auto generation = static_cast<uint32_t>(voice >> 8);
  return slots_[static_cast<size_t>(slot)].generation == generation && Busy(slot) ? slot : -1;
}

bool AudioService::Busy(int slot) const {
  // A slot stays busy until the mixer reports the end of the very generation last started in it.
  return mixer_.EndedGeneration(slot) != slots_[static_cast<size_t>(slot)].generation;
}

bool AudioService::Send(const AudioCommand& command) {
  if (mixer_.Submit(command)) return true;
  if (!warnedFull_)
    Log::Warning("AudioService: the mixer is not taking commands; sounds are dropped");
  warnedFull_ = true;
  return false;
}

AudioService::VoiceId AudioService::Play(const SoundClip& clip, const PlayOptions& options,
                                         const void* owner) {
  if (clip.Frames() == 0) return 0;
  for (int slot = 0; slot < AudioMixer::kMaxVoices; ++slot) {
    if (Busy(slot)) continue;
    Slot& entry = slots_[static_cast<size_t>(slot)];
    // Generation 0 is skipped when the counter wraps, because the mixer's ended counters start at
    // 0 and such a play would look finished at once.
    const uint32_t generation = entry.generation + 1 == 0 ? 1 : entry.generation + 1;
    AudioCommand command;
    command.kind = AudioCommand::Kind::Play;
    command.slot = static_cast<uint8_t>(slot);
    command.generation = generation;
    command.clip = &clip;
    command.volume = options.volume;
    command.pitch = options.pitch;
    command.gain = options.gain;
    command.loop = options.loop;
    command.music = options.music;
    // A play the mixer never hears of must not hold its slot.
    if (!Send(command)) return 0;
    entry = Slot{generation, owner};
    for (VoiceStartListener* listener : startListeners_)
      listener->VoiceStarted(clip, options.music, options.volume, Time::FrameCount());
    return MakeId(slot, generation);
  }
  // With every slot busy the new sound is dropped; no playing voice is cut off for it.
  return 0;
}

void AudioService::AddStartListener(VoiceStartListener& listener) {
  startListeners_.push_back(&listener);
}

void AudioService::RemoveStartListener(VoiceStartListener& listener) {
  std::erase(startListeners_, &listener);
}

void AudioService::Stop(VoiceId voice) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  Send(VoiceCommand(AudioCommand::Kind::Stop, slot));
}

void AudioService::StopOwnedBy(const void* owner) {
  // Music is played with a null owner, so null must not be matched against the slots.
  if (!owner) return;
  for (int slot = 0; slot < AudioMixer::kMaxVoices; ++slot) {
    const Slot& entry = slots_[static_cast<size_t>(slot)];
    if (entry.owner == owner && Busy(slot)) Stop(MakeId(slot, entry.generation));
  }
}

void AudioService::SetVolumeAndPitch(VoiceId voice, float volume, float pitch) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  AudioCommand command = VoiceCommand(AudioCommand::Kind::Set, slot);
  command.volume = volume;
  command.pitch = pitch;
  Send(command);
}

AudioCommand AudioService::VoiceCommand(AudioCommand::Kind kind, int slot) const {
  AudioCommand command;
  command.kind = kind;
  command.slot = static_cast<uint8_t>(slot);
  // The generation lets the mixer ignore the command if this play ends before the command arrives.
  command.generation = slots_[static_cast<size_t>(slot)].generation;
  return command;
}

bool AudioService::IsPlaying(VoiceId voice) const {
  return SlotOf(voice) >= 0;
}

int AudioService::PlayingCount() const {
  int count = 0;
  for (int slot = 0; slot < AudioMixer::kMaxVoices; ++slot)
    count += Busy(slot) ? 1 : 0;
  return count;
}

void AudioService::PlayMusic(const SoundClip* clip, float fadeSeconds, float volume) {
  // Asking for the music already playing leaves it as it is, so a new volume or fade time has no
  // effect then.
  if (clip == music_ && IsPlaying(musicVoice_)) return;
  const int old = SlotOf(musicVoice_);
  if (old >= 0) {
    AudioCommand fadeOut = VoiceCommand(AudioCommand::Kind::Fade, old);
    fadeOut.gain = 0;
    fadeOut.seconds = fadeSeconds;
    fadeOut.stopAtEnd = true;
    Send(fadeOut);
  }
  music_ = clip;
  // If the play below fails, the id stays 0 and a later call with the same clip tries again.
  musicVoice_ = 0;
  if (!clip) return;
  // Starts silent in a slot of its own while the old music still fades out in another, so a change
  // of music needs a free slot.
  musicVoice_ = Play(*clip, PlayOptions{volume, 1, true, 0, true}, nullptr);
  const int slot = SlotOf(musicVoice_);
  if (slot < 0) return;
  AudioCommand fadeIn = VoiceCommand(AudioCommand::Kind::Fade, slot);
  fadeIn.gain = 1;
  fadeIn.seconds = fadeSeconds;
  Send(fadeIn);
}

void AudioService::LoadSettings() {
  settings_ = Settings().Load(kSettingsKey, FeedbackSettings{});
  ApplySettings();
}

void AudioService::SetSoundOn(bool on) {
  Settings();
  settings_.soundOn = on;
  StoreSettings();
}

void AudioService::SetVibrationOn(bool on) {
  // Called for its side effect: the first call loads settings_, and if that happened only in
  // StoreSettings it could overwrite the value set below.
  Settings();
  settings_.vibrationOn = on;
  StoreSettings();
}

void AudioService::SetMusicLevel(float level, Keep keep) {
  SetLevel(&FeedbackSettings::musicLevel, level, keep);
}

void AudioService::SetEffectsLevel(float level, Keep keep) {
  SetLevel(&FeedbackSettings::effectsLevel, level, keep);
}

void AudioService::SetLevel(float FeedbackSettings::*level, float value, Keep keep) {
  Settings();
  // 1.7 becomes 1 and -0.2 becomes 0; a value that is not finite becomes full level.
  settings_.*level = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
  // Without Keep::Now the level is heard but not written; the next StoreSettings saves it with the
  // rest.
  if (keep == Keep::Now)
    StoreSettings();
  else
    ApplySettings();
}

std::string AudioService::ChosenLanguage() {
  return Settings().Load(kLanguageKey, std::string());
}

void AudioService::SetChosenLanguage(const std::string& language) {
  Settings().Save(kLanguageKey, language);
  // settingsFile_ is set by now, since Settings() on the line before creates it.
  settingsFile_->Sync();
}

SaveFile& AudioService::Settings() {
  if (!settingsFile_) {
    settingsFile_ = std::make_unique<SaveFile>(kSettingsFile);
    settings_ = settingsFile_->Load(kSettingsKey, settings_);
  }
  return *settingsFile_;
}

void AudioService::StoreSettings() {
  ApplySettings();
  Settings().Save(kSettingsKey, settings_);
  settingsFile_->Sync();
}

void AudioService::ApplySettings() {
  AudioCommand levels;
  levels.kind = AudioCommand::Kind::Levels;
  // Switching sound off only mutes the final mix: voices keep advancing, and both levels are kept.
  levels.gain = settings_.soundOn ? 1.0f : 0.0f;
  levels.musicLevel = settings_.musicLevel;
  levels.effectsLevel = settings_.effectsLevel;
  Send(levels);
  world_.AppSettings().vibrationOn = settings_.vibrationOn;
}

void AudioService::Run(World& world) {
  // The output frames due by now, split so the product cannot overflow.
  const Ticks now = world.GetTime().unscaledNow;
  // Counting from the clock's total keeps rounding from adding up: at 2.5 seconds, 2 * 44100 +
  // 22050 = 110250 frames are due.
  const int64_t due = now / kTicksPerSecond * AudioMixer::kOutputRate +
                      now % kTicksPerSecond * AudioMixer::kOutputRate / kTicksPerSecond;
  // With a device its callback mixes; the count still follows, so a detach goes on from now.
  const int64_t frames = deviceAttached_ ? 0 : std::max<int64_t>(0, due - mixedFrames_);
  // Takes the full due count even when the buffer limit cuts the mix short, so a very long frame's
  // surplus is skipped, not caught up later.
  mixedFrames_ = due;
  frameSampleCount_ = MixesFrames() ? static_cast<size_t>(std::min<int64_t>(
                                          frames * AudioMixer::kOutputChannels, kMaxFrameSamples))
                                    : 0;
  if (MixesFrames())
    mixer_.Mix(std::span<int16_t>(frameSamples_).first(frameSampleCount_));
  else
    mixer_.Advance(std::min<int64_t>(frames, kMaxFrameSamples / AudioMixer::kOutputChannels));
}

bool AudioService::SetCapturing(bool on) {
  // With a device attached Run has no frames of its own to mix, so there would be nothing to
  // capture.
  if (on && deviceAttached_) return false;
  capturing_ = on;
  return true;
}

}  // namespace Engine
