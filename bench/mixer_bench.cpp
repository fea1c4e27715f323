// The mixer's game frame (735 stereo samples, 1/60 s at 44.1 kHz) against its plain loop: the
// same arithmetic (each voice's samples interpolated at its step and level, the effects' sum at
// its level, the limiter, the master clamped and rounded to 16 bits) written with every check
// out of the inner loops (the clip's end is met only where a voice wraps, found once per
// frame, on a copy of the clip with its first frame repeated after its last) and no call per
// sample. Both run interleaved in the same loop, each timed on its own; "x_plain" is the
// mixer's time over the plain loop's, "plain_us" the plain loop's frame. The voices are the
// shop's tune, looped at pitches from 1 up, as effects; the ducker rests.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundClip.h"
#include "testkit/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::AudioMixer;

constexpr int kFrames = 735;
constexpr double kFixedOne = 4294967296.0;

const Engine::SoundClip& Tune() {
  static const Engine::SoundClip* clip = [] {
    auto* loaded = new Engine::SoundClip();
    loaded->LoadWav(POTION_SOUNDS_DIR "/shop-tune.wav");
    return loaded;
  }();
  return *clip;
}

float PitchOf(int voice) {
  return 1.0f + 0.07f * static_cast<float>(voice);
}

// One voice of the plain loop: a mono clip with its first sample again after its last.
struct PlainVoice {
  const int16_t* samples;
  uint64_t length;  // frames of the clip, 32.32
  uint64_t position;
  uint64_t step;
  float level;
};

class PlainMix {
 public:
  PlainMix(const Engine::SoundClip& clip, int voices) : padded_(clip.Samples().begin(), clip.Samples().end()) {
    padded_.push_back(padded_.front());
    const double ratio = static_cast<double>(clip.SampleRate()) / AudioMixer::kOutputRate;
    for (int v = 0; v < voices; ++v) {
      voices_.push_back(PlainVoice{padded_.data(), static_cast<uint64_t>(clip.Frames()) << 32, 0,
                                   static_cast<uint64_t>(ratio * PitchOf(v) * kFixedOne), 1.0f});
    }
  }

  void Mix(std::span<int16_t> out) {
    std::fill(sum_.begin(), sum_.end(), 0.0f);
    for (PlainVoice& voice : voices_) {
      int done = 0;
      while (done < kFrames) {
        if (voice.position >= voice.length) voice.position -= voice.length;
        const auto run = static_cast<int>(std::min<uint64_t>(
            static_cast<uint64_t>(kFrames - done),
            (voice.length - voice.position + voice.step - 1) / voice.step));
        Run(voice, run, sum_.data() + done * 2);
        done += run;
      }
    }
    for (float& sample : sum_)
      sample *= effectsLevel_;
    limiter_.Process(sum_);
    for (size_t i = 0; i < sum_.size(); ++i) {
      const float scaled = std::clamp(sum_[i] * master_, -1.0f, 1.0f) * 32767.0f;
      out[i] = static_cast<int16_t>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
    }
  }

 private:
  static void Run(PlainVoice& voice, int count, float* into) {
    uint64_t position = voice.position;
    for (int i = 0; i < count; ++i) {
      const int16_t* at = voice.samples + (position >> 32);
      const float t = static_cast<float>(position & 0xFFFFFFFFu) / static_cast<float>(kFixedOne);
      const float a = static_cast<float>(at[0]) * (1.0f / 32768.0f);
      const float b = static_cast<float>(at[1]) * (1.0f / 32768.0f);
      const float value = (a + (b - a) * t) * voice.level;
      into[i * 2] += value;
      into[i * 2 + 1] += value;
      position += voice.step;
    }
    voice.position = position;
  }

  std::vector<int16_t> padded_;
  std::vector<PlainVoice> voices_;
  std::array<float, kFrames * 2> sum_{};
  Engine::Limiter limiter_{AudioMixer::kOutputRate};
  float effectsLevel_ = 1;
  float master_ = 1;
};

void StartVoices(AudioMixer& mixer, int voices) {
  for (int v = 0; v < voices; ++v) {
    Engine::AudioCommand play;
    play.kind = Engine::AudioCommand::Kind::Play;
    play.slot = static_cast<uint8_t>(v);
    play.generation = 1;
    play.clip = &Tune();
    play.pitch = PitchOf(v);
    play.loop = true;
    mixer.Submit(play);
  }
}

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void MixerFrame(benchmark::State& state) {
  const auto voices = static_cast<int>(state.range(0));
  auto mixer = std::make_unique<AudioMixer>();
  StartVoices(*mixer, voices);
  PlainMix plain(Tune(), voices);
  std::array<int16_t, kFrames * 2> out{};
  std::array<int16_t, kFrames * 2> plainOut{};
  mixer->Mix(out);
  double mixerSeconds = 0;
  double plainSeconds = 0;
  const uint64_t before = Bench::allocationCount;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    mixer->Mix(out);
    benchmark::DoNotOptimize(out.data());
    const double mixed = Seconds(start);
    state.SetIterationTime(mixed);
    mixerSeconds += mixed;
    const Clock::time_point plainStart = Clock::now();
    plain.Mix(plainOut);
    benchmark::DoNotOptimize(plainOut.data());
    plainSeconds += Seconds(plainStart);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["plain_us"] = plainSeconds / iterations * 1e6;
  state.counters["x_plain"] = mixerSeconds / plainSeconds;
  state.counters["allocs"] = static_cast<double>(Bench::allocationCount - before) / iterations;
}
BENCHMARK(MixerFrame)->Arg(1)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A headless frame: the voices only advance.
void MixerAdvance(benchmark::State& state) {
  auto mixer = std::make_unique<AudioMixer>();
  StartVoices(*mixer, static_cast<int>(state.range(0)));
  for (auto _ : state)
    mixer->Advance(kFrames);
}
BENCHMARK(MixerAdvance)->Arg(1)->Arg(8);

}  // namespace
