#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundClip.h"

namespace Engine {

namespace {

constexpr double kFixedOne = 4294967296.0;  // 1.0 in 32.32 fixed point
constexpr float kSampleScale = 1.0f / 32768.0f;

// Clip frames to advance per output frame: a 22050 Hz clip at pitch 1 has a ratio of 0.5, so the
// step is 2147483648, half of kFixedOne. The lower pitch bound also keeps the step above zero, so
// the position moves on.
uint64_t StepFor(double rateRatio, float pitch) {
  const float clamped =
      std::isfinite(pitch) ? std::clamp(pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch) : 1.0f;
  return static_cast<uint64_t>(std::llround(rateRatio * clamped * kFixedOne));
}

// NaN would pass through std::clamp unchanged and spoil the whole sum, so any non-finite level
// becomes silence, infinity included.
float Level(float value) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// The clip's sample of `channel` at frame `frame`; past the end it is the loop's start or
// silence.
float SampleAt(const AudioVoice& voice, int64_t frame, int32_t channel) {
  // Interpolation asks for one frame ahead, so the last frame gets here too: in a clip of 100
  // frames, frame 99 blends towards frame 100, which is frame 0 in a loop and zero otherwise.
  if (frame >= voice.frames) {
    if (!voice.loop) return 0.0f;
    frame %= voice.frames;
  }
  const int32_t source = voice.channels == 1 ? 0 : channel;
  return static_cast<float>(voice.samples[frame * voice.channels + source]) * kSampleScale;
}

// std::lround's result (halves away from zero) without its call, for a value within
// ±32767.
int16_t RoundToSample(float value) {
  const auto whole = static_cast<int32_t>(value);
  const float rest = value - static_cast<float>(whole);
  return static_cast<int16_t>(whole + (rest >= 0.5f) - (rest <= -0.5f));
}

// How many of the next `wanted` frames of a voice may be mixed without looking at the clip's
// end or a fade: those whose two samples lie before the clip's last frame.
int CheckFreeFrames(const AudioVoice& voice, int wanted) {
  if (voice.gainStep != 0.0f || voice.frames < 2) return 0;
  const uint64_t limit = static_cast<uint64_t>(voice.frames - 1) << 32;
  if (voice.position >= limit) return 0;
  if (voice.step == 0) return wanted;
  const uint64_t clear = (limit - voice.position + voice.step - 1) / voice.step;
  return static_cast<int>(std::min<uint64_t>(clear, static_cast<uint64_t>(wanted)));
}

}  // namespace

AudioMixer::AudioMixer() {
  // Zero equals the generation of a slot the service has not used yet, so every slot starts out
  // free.
  for (auto& ended : ended_)
    ended.store(0, std::memory_order_relaxed);
}

bool AudioMixer::Submit(const AudioCommand& command) {
  return commands_.Push(command);
}

void AudioMixer::ApplyCommands() {
  AudioCommand command;
  while (commands_.Pop(command))
    Apply(command);
}

void AudioMixer::Mix(std::span<int16_t> out) {
  ApplyCommands();
  // Silence costs no mixing: most frames of a quiet world (and every test world) have no voice,
  // and once the limiter's delay has run out nothing is left to hear.
  if (std::none_of(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return v.playing; }) &&
      limiter_.Idle() && ducker_.Idle()) {
    std::fill(out.begin(), out.end(), int16_t{0});
    return;
  }
  const size_t frames = out.size() / kOutputChannels;
  for (size_t done = 0; done < frames;) {
    const int chunk = static_cast<int>(std::min<size_t>(kChunkFrames, frames - done));
    MixChunk(out.subspan(done * kOutputChannels, static_cast<size_t>(chunk) * kOutputChannels),
             chunk);
    done += static_cast<size_t>(chunk);
  }
  if (out.size() % kOutputChannels != 0) out.back() = 0;
}

void AudioMixer::Advance(int64_t frames) {
  ApplyCommands();
  // In chunks as Mix goes, so a voice that ends in one is not stepped in the next, and a
  // chunk's steps cannot overflow a position.
  for (int64_t done = 0; done < frames; done += kChunkFrames) {
    const auto chunk = std::min<int64_t>(kChunkFrames, frames - done);
    for (int slot = 0; slot < kMaxVoices; ++slot) {
      AudioVoice& voice = voices_[static_cast<size_t>(slot)];
      if (voice.playing && !AdvanceVoice(voice, chunk)) End(voice, slot);
    }
    for (int64_t i = 0; i < chunk && !ducker_.Idle(); ++i)
      ducker_.Next();
  }
}

void AudioMixer::Apply(const AudioCommand& command) {
  if (command.kind == AudioCommand::Kind::Levels) {
    master_ = Level(command.gain);
    musicLevel_ = Level(command.musicLevel);
    effectsLevel_ = Level(command.effectsLevel);
    return;
  }
  if (command.slot >= kMaxVoices) return;
  AudioVoice& voice = voices_[command.slot];
  if (command.kind == AudioCommand::Kind::Play) {
    Start(voice, command);
    return;
  }
  // A command for a play that has ended already (or was never started) has nothing to do.
  if (!voice.playing || voice.generation != command.generation) return;
  switch (command.kind) {
    case AudioCommand::Kind::Stop:
      End(voice, command.slot);
      break;
    case AudioCommand::Kind::Set:
      voice.volume = Level(command.volume);
      voice.step = StepFor(voice.rateRatio, command.pitch);
      break;
    case AudioCommand::Kind::Fade: {
      voice.gainTarget = Level(command.gain);
      const double frames = std::max(1.0, static_cast<double>(command.seconds) * kOutputRate);
      voice.gainStep = static_cast<float>((voice.gainTarget - voice.gain) / frames);
      voice.stopAtTarget = command.stopAtEnd;
      break;
    }
    default:
      break;
  }
}

void AudioMixer::Start(AudioVoice& voice, const AudioCommand& command) {
  voice = AudioVoice{};
  voice.generation = command.generation;
  if (!command.clip || command.clip->Frames() == 0) {
    End(voice, command.slot);  // nothing to play: the game sees it end at once
    return;
  }
  voice.samples = command.clip->Samples().data();
  voice.frames = command.clip->Frames();
  voice.channels = command.clip->Channels();
  voice.rateRatio = static_cast<double>(command.clip->SampleRate()) / kOutputRate;
  voice.step = StepFor(voice.rateRatio, command.pitch);
  voice.volume = Level(command.volume);
  voice.gain = Level(command.gain);
  voice.gainTarget = voice.gain;
  voice.loop = command.loop;
  voice.music = command.music;
  voice.playing = true;
  // Only an effect that is heard steps the music back.
  if (!voice.music && voice.volume > 0 && effectsLevel_ > 0) ducker_.Trigger();
}

void AudioMixer::End(AudioVoice& voice, int slot) {
  voice.playing = false;
  // The release store pairs with the acquire load in EndedGeneration; once the game thread reads
  // this value, it may give the slot to a new play.
  ended_[static_cast<size_t>(slot)].store(voice.generation, std::memory_order_release);
}

void AudioMixer::MixChunk(std::span<int16_t> out, int frames) {
  const auto samples = static_cast<size_t>(frames * kOutputChannels);
  std::fill_n(music_.begin(), samples, 0.0f);
  std::fill_n(effects_.begin(), samples, 0.0f);
  for (int slot = 0; slot < kMaxVoices; ++slot) {
    AudioVoice& voice = voices_[static_cast<size_t>(slot)];
    if (voice.playing && !MixVoice(voice, frames, voice.music ? music_ : effects_))
      End(voice, slot);
  }
  SumInMusic(frames);
  const std::span<float> mixed = std::span<float>(music_).first(samples);
  limiter_.Process(mixed);
  for (size_t i = 0; i < samples; ++i) {
    // The sound switch acts on what is heard now, not after the look-ahead. In this order a
    // sum that is not a number comes out as full scale rather than as undefined.
    const float value = std::max(-1.0f, std::min(1.0f, mixed[i] * master_));
    out[i] = RoundToSample(value * 32767.0f);
  }
}

void AudioMixer::SumInMusic(int frames) {
  const auto samples = static_cast<size_t>(frames * kOutputChannels);
  // A resting ducker leaves the music at its level: one loop over the samples.
  if (ducker_.Idle()) {
    for (size_t i = 0; i < samples; ++i)
      music_[i] = music_[i] * musicLevel_ + effects_[i] * effectsLevel_;
    return;
  }
  for (size_t frame = 0; frame < static_cast<size_t>(frames); ++frame) {
    const float music = musicLevel_ * ducker_.Next();
    for (size_t c = 0; c < kOutputChannels; ++c) {
      const size_t i = frame * kOutputChannels + c;
      music_[i] = music_[i] * music + effects_[i] * effectsLevel_;
    }
  }
}

bool AudioMixer::MixVoice(AudioVoice& voice, int frames, std::span<float> into) {
  float* out = into.data();
  for (int i = 0; i < frames;) {
    const int run = CheckFreeFrames(voice, frames - i);
    if (run > 0) {
      MixRun(voice, run, out + i * kOutputChannels);
      i += run;
    } else {
      if (!StepFrame(voice, out + i * kOutputChannels)) return false;
      ++i;
    }
  }
  return true;
}

void AudioMixer::MixRun(AudioVoice& voice, int count, float* into) {
  if (voice.channels == 1)
    MixRunOf<true>(voice, count, into);
  else
    MixRunOf<false>(voice, count, into);
}

template <bool kMono>
void AudioMixer::MixRunOf(AudioVoice& voice, int count, float* into) {
  const int16_t* samples = voice.samples;
  const int64_t stride = voice.channels;
  const float level = voice.volume * voice.gain;
  const uint64_t step = voice.step;
  uint64_t position = voice.position;
  for (int i = 0; i < count; ++i) {
    const int16_t* at = samples + static_cast<int64_t>(position >> 32) * stride;
    const float t = static_cast<float>(position & 0xFFFFFFFFu) / static_cast<float>(kFixedOne);
    const float a0 = static_cast<float>(at[0]) * kSampleScale;
    const float b0 = static_cast<float>(at[stride]) * kSampleScale;
    const float left = (a0 + (b0 - a0) * t) * level;
    float right = left;  // a mono clip is heard the same on both sides
    if constexpr (!kMono) {
      const float a1 = static_cast<float>(at[1]) * kSampleScale;
      const float b1 = static_cast<float>(at[stride + 1]) * kSampleScale;
      right = (a1 + (b1 - a1) * t) * level;
    }
    into[i * kOutputChannels] += left;
    into[i * kOutputChannels + 1] += right;
    position += step;
  }
  voice.position = position;
}

bool AudioMixer::StepFrame(AudioVoice& voice, float* into) {
  const uint64_t length = static_cast<uint64_t>(voice.frames) << 32;
  if (voice.position >= length) {
    if (!voice.loop) return false;
    voice.position %= length;
  }
  if (into) {
    const auto frame = static_cast<int64_t>(voice.position >> 32);
    const float t =
        static_cast<float>(voice.position & 0xFFFFFFFFu) / static_cast<float>(kFixedOne);
    const float level = voice.volume * voice.gain;
    for (int32_t channel = 0; channel < kOutputChannels; ++channel) {
      const float a = SampleAt(voice, frame, channel);
      const float b = SampleAt(voice, frame + 1, channel);
      into[channel] += (a + (b - a) * t) * level;
    }
  }
  voice.position += voice.step;
  if (voice.gainStep == 0.0f) return true;
  voice.gain += voice.gainStep;
  const bool reached =
      voice.gainStep > 0 ? voice.gain >= voice.gainTarget : voice.gain <= voice.gainTarget;
  if (!reached) return true;
  voice.gain = voice.gainTarget;
  voice.gainStep = 0.0f;
  return !voice.stopAtTarget;
}

bool AudioMixer::AdvanceVoice(AudioVoice& voice, int64_t frames) {
  // A fade is stepped frame by frame, so that it ends where the mixed one does.
  if (voice.gainStep != 0.0f) {
    for (int64_t i = 0; i < frames; ++i) {
      if (!StepFrame(voice, nullptr)) return false;
    }
    return true;
  }
  if (frames <= 0) return true;
  const uint64_t length = static_cast<uint64_t>(voice.frames) << 32;
  const uint64_t steps = static_cast<uint64_t>(frames) * voice.step;
  if (voice.loop) {
    voice.position = voice.position % length + steps;
    return true;
  }
  // Mixing ends a voice at the first frame that starts past the clip's end.
  if (voice.position + steps - voice.step >= length) return false;
  voice.position += steps;
  return true;
}

}  // namespace Engine
