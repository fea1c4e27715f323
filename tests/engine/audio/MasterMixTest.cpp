/*
 * Checks the last stages of the mix and the levels stored for it. The limiter and the music ducker
 * are driven directly, with generated samples or frame by frame, and their output is compared with
 * the ceiling, the delay and the duck depth they promise. The settings tests go through a world
 * and a real file: a record is written, a fresh audio service loads it, and the values it ends up
 * with are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/FeedbackSettings.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MusicDucker.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/storage/SaveFile.h"
#include "testkit/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Limiter;
using Engine::MusicDucker;

constexpr int32_t kRate = Engine::AudioMixer::kOutputRate;

// Interleaved stereo: a 440 Hz sine of `amplitude` with a click of `click` every 0.1 s.
std::vector<float> Signal(float amplitude, float click, double seconds) {
  const auto frames = static_cast<size_t>(seconds * kRate);
  std::vector<float> samples(frames * 2);
  for (size_t f = 0; f < frames; ++f) {
    float value = amplitude * static_cast<float>(std::sin(2 * M_PI * 440 * f / kRate));
    // The click replaces the sine sample instead of adding to it, and the first one falls on frame
    // 0. At 44100 Hz one comes every 4410 frames.
    if (f % (kRate / 10) == 0) value = click;
    samples[f * 2] = value;
    // The right channel is inverted and half as loud, so the left one sets the peak and swapped or
    // merged channels would show up in the comparison.
    samples[f * 2 + 1] = -value * 0.5f;
  }
  return samples;
}

// Takes absolute values, so a negative click counts like a positive one; an empty buffer gives 0.
float PeakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples)
    peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(LimiterTest, NoSignalComesOutAboveMinusOneDecibelAndAQuietOnePassesUnchangedLate) {
  struct Case {
    float amplitude, click;
    bool limited;
  };
  // The ceiling is about 0.891, so 0.88 must pass untouched while 0.95 must be limited. In the 0.2
  // case only the clicks are too loud, and the last case has a negative click.
  const std::vector<Case> cases = {
      {0.3f, 0.3f, false}, {0.88f, 0.0f, false}, {0.95f, 0.0f, true},
      {2.0f, 0.0f, true},  {0.2f, 3.5f, true},   {8.0f, -9.0f, true},
  };
  const float ceiling = std::pow(10.0f, -1.0f / 20.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE("amplitude " + std::to_string(c.amplitude) + ", click " + std::to_string(c.click));
    const std::vector<float> in = Signal(c.amplitude, c.click, 0.5);
    // Process works in place, so the input is kept apart for the comparison.
    std::vector<float> out = in;
    Limiter limiter(kRate);
    // In pieces of a frame's share, as the mixer hands them.
    for (size_t at = 0; at < out.size(); at += 735 * 2)
      limiter.Process(std::span<float>(out).subspan(at, std::min<size_t>(735 * 2, out.size() - at)));
    EXPECT_LE(PeakOf(out), ceiling);
    if (!c.limited) {
      // The same samples, kDelayFrames later.
      const size_t delay = Limiter::kDelayFrames * 2;
      EXPECT_TRUE(std::all_of(out.begin(), out.begin() + delay, [](float s) { return s == 0; }));
      // The last delay samples of the input are still inside the limiter when the signal ends, so
      // they are left out of the comparison.
      EXPECT_TRUE(std::equal(in.begin(), in.end() - delay, out.begin() + delay));
    } else {
      EXPECT_GT(PeakOf(out), ceiling * 0.9f) << "loud comes out loud, not crushed";
    }
  }
}

TEST(LimiterTest, ItLooksAheadLessThanAFrameAndForgetsAPeakAfterItsRelease) {
  // A sound has to come out within the 735 frames of the game frame that started it; a longer
  // delay would push it into the next one.
  EXPECT_LT(Limiter::kDelayFrames, kRate / 60);
  std::vector<float> samples(static_cast<size_t>(kRate) * 2, 0.5f);
  samples[0] = samples[1] = 4.0f;  // one loud frame, then a steady half-scale level
  Limiter limiter(kRate);
  limiter.Process(samples);
  // The loud first frame comes out kDelayFrames later, brought down from 4.0 to the ceiling.
  EXPECT_NEAR(samples[Limiter::kDelayFrames * 2], Limiter::kCeiling, 1e-4);
  EXPECT_LT(samples[(Limiter::kDelayFrames - 10) * 2], 0.5f) << "the gain eases down before";
  // By the end of the second the gain is back at one, so the steady 0.5 comes out exactly as it
  // went in.
  EXPECT_FLOAT_EQ(samples.back(), 0.5f) << "and back up after";
}

TEST(MusicDuckerTest, AnEffectStepsTheMusicBackSixDecibelsForAMomentWithoutJumps) {
  MusicDucker ducker(kRate);
  EXPECT_TRUE(ducker.Idle());
  ducker.Trigger();
  std::vector<float> gains;
  // One gain per output frame for a whole second, long enough for attack, hold and release to
  // finish.
  for (int i = 0; i < kRate; ++i)
    gains.push_back(ducker.Next());
  const auto at = [&](double seconds) { return gains[static_cast<size_t>(seconds * kRate)]; };
  // A gain is turned into decibels with 20 * log10, so a gain of about 0.5 is about -6 dB.
  EXPECT_NEAR(20 * std::log10(at(0.1)), MusicDucker::kDuckDb, 0.01);
  EXPECT_NEAR(20 * std::log10(at(MusicDucker::kHoldSeconds - 0.01)), MusicDucker::kDuckDb, 0.01);
  EXPECT_GT(at(0.005), at(0.1)) << "a short attack, no click";
  EXPECT_GT(at(MusicDucker::kHoldSeconds + 0.05), at(0.1)) << "released";
  EXPECT_FLOAT_EQ(gains.back(), 1.0f);
  EXPECT_TRUE(ducker.Idle());
  // A direct jump from 1 to about 0.5 would change the gain by 0.5 in one frame; the limit of 0.01
  // forces a ramp in both directions.
  for (size_t i = 1; i < gains.size(); ++i)
    ASSERT_LT(std::fabs(gains[i] - gains[i - 1]), 0.01f) << "at frame " << i;
}

class FeedbackSettingsFileTest : public Testing::TestWorld {
 protected:
  FeedbackSettingsFileTest() { Engine::RegisterEngineTypes(); }
  // Writes the record as the settings file, loads it through a new world and returns what the
  // service made of it, so defaults and refusals are seen as the game would see them.
  Engine::FeedbackSettings Read(const std::string& record) {
    Testing::TempDataDir::Write(data.File(Engine::AudioService::kSettingsFile),
                                R"({"FeedbackSettings": )" + record + "}");
    // A start of its own, as the file is read once a start.
    Engine::World started;
    started.MakeCurrent();
    Engine::Application::SetPersistentDataPath(data.Path());
    auto& audio = started.Service<Engine::AudioService>();
    audio.LoadSettings();
    // The fixture's world is made current before the local one goes; the service is still alive
    // while the return value is built.
    world.MakeCurrent();
    return {audio.SoundOn(), audio.VibrationOn(), audio.MusicLevel(), audio.EffectsLevel()};
  }
  Testing::TempDataDir data;
};

TEST_F(FeedbackSettingsFileTest, AnOlderFileLoadsLevelsAreKeptAndBadOnesRefused) {
  struct Case {
    std::string record;
    Engine::FeedbackSettings expected;
  };
  // Missing fields take their defaults, on and full level, and unknown fields are ignored. The
  // refused records all say soundOn is false but expect true, which shows that one bad level
  // discards the whole record.
  const std::vector<Case> cases = {
      {R"({"soundOn": false, "vibrationOn": true})", {false, true, 1, 1}},
      {R"({"soundOn": true, "vibrationOn": false, "musicLevel": 0.25, "effectsLevel": 0})",
       {true, false, 0.25f, 0}},
      {R"({"soundOn": false, "musicLevel": 0.5, "newerField": [1, 2]})", {false, true, 0.5f, 1}},
      // Out of range or not a number: the record is refused as any bad record is.
      {R"({"soundOn": false, "musicLevel": 1.5})", {true, true, 1, 1}},
      {R"({"soundOn": false, "effectsLevel": -0.1})", {true, true, 1, 1}},
      {R"({"soundOn": false, "musicLevel": "loud"})", {true, true, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const Engine::FeedbackSettings read = Read(c.record);
    EXPECT_EQ(read.soundOn, c.expected.soundOn);
    EXPECT_EQ(read.vibrationOn, c.expected.vibrationOn);
    EXPECT_FLOAT_EQ(read.musicLevel, c.expected.musicLevel);
    EXPECT_FLOAT_EQ(read.effectsLevel, c.expected.effectsLevel);
  }
}

TEST_F(FeedbackSettingsFileTest, SettingALevelKeepsTheFieldsANewerBuildWrote) {
  Testing::TempDataDir::Write(data.File(Engine::AudioService::kSettingsFile),
                              R"({"FeedbackSettings": {"soundOn": true, "newerField": "kept"}})");
  auto& audio = world.Service<Engine::AudioService>();
  audio.SetMusicLevel(0.3f);
  // A level set in code is clamped to the range, unlike one read from a file, which is refused.
  audio.SetEffectsLevel(7.0f);  // clamped
  // The raw text is searched because FeedbackSettings has no member for the unknown field.
  const std::string text = Testing::TempDataDir::Read(data.File(Engine::AudioService::kSettingsFile));
  EXPECT_NE(text.find("newerField"), std::string::npos) << text;
  EXPECT_FLOAT_EQ(audio.EffectsLevel(), 1.0f);
  // Loading through a separate SaveFile shows that the level reached the disk and not just the
  // service's memory.
  Engine::SaveFile file(Engine::AudioService::kSettingsFile);
  const auto stored = file.Load(Engine::AudioService::kSettingsKey, Engine::FeedbackSettings{});
  EXPECT_FLOAT_EQ(stored.musicLevel, 0.3f);
}

}  // namespace
