#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <span>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/VoiceStartListener.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/LogCapture.h"
#include "testkit/TempDataDir.h"
#include "tests/support/SourceFolder.h"

namespace {

// The game frames a clip takes to reach its loudest, and whether it swells in: its first frame
// far softer than that (a whoosh that grows), so that its start is heard only as it grows.
struct Attack {
  int64_t framesToPeak = 0;
  bool swells = false;
};

Attack AttackOf(const Engine::SoundClip& clip) {
  const std::span<const int16_t> samples = clip.Samples();
  const size_t perFrame = static_cast<size_t>(clip.SampleRate() / 60 * clip.Channels());
  Attack attack;
  double first = -1, peak = 0;
  for (size_t at = 0; perFrame > 0 && at < samples.size(); at += perFrame) {
    double energy = 0;
    for (size_t i = at; i < std::min(samples.size(), at + perFrame); ++i)
      energy += static_cast<double>(samples[i]) * samples[i];
    if (first < 0) first = energy;
    if (energy > peak) {
      peak = energy;
      attack.framesToPeak = static_cast<int64_t>(at / perFrame);
    }
  }
  attack.swells = first < 0.01 * peak;
  return attack;
}

// Every sound the run starts, with its frame, as the game started it.
class SoundStarts final : public Engine::VoiceStartListener {
 public:
  struct Start {
    std::string clip;
    bool music;
    float volume;
    int64_t frame;
    Attack attack;
  };
  void VoiceStarted(const Engine::SoundClip& clip, bool music, float volume,
                    int64_t frame) override {
    starts.push_back({clip.Name(), music, volume, frame, AttackOf(clip)});
  }
  std::vector<Start> starts;
};

constexpr size_t kFrameSamples = 44100 / 60 * 2;  // one game frame of stereo samples
constexpr float kAudibleVolume = 0.25f;
constexpr int64_t kMaskFrames = 6;  // how long a new sound's first loud part lasts

// The shipped game's first three days played headless by the built-in player, brewing right,
// with the mix written to a file; the music is off in the settings so every sound heard is
// an effect of an event.
class AudioOutTest : public ::testing::Test {
 protected:
  int Run(const std::string& settings, const std::string& wav, std::string& out,
          const std::string& record = "", const std::string& replay = "",
          Engine::VoiceStartListener* listener = nullptr) {
    std::filesystem::create_directories(data_.Path());
    Testing::TempDataDir::Write(data_.File("settings.json"),
                                R"({"FeedbackSettings": )" + settings + "}");
    AppOptions options;
    options.headless = true;
    options.contentDir = Testing::SourceFolder("content");
    options.dataDir = data_.Path();
    options.brewing = Brewing::Right();
    options.levels = 3;  // the third day brings the frog knight
    options.audioOut = wav;
    options.record = record;
    options.replay = replay;
    options.args = {"--headless", "--content", options.contentDir, "--brew", "right",
                    "--levels", "3"};
    std::ostringstream stream, err;
    App app(options, stream, err);
    if (listener) app.ListenToSounds(*listener);
    const int status = app.Run();
    out = stream.str();
    EXPECT_EQ(err.str(), "");
    return status;
  }
  static std::vector<int16_t> Samples(const std::string& path) {
    const std::string bytes = Testing::TempDataDir::Read(path);
    EXPECT_GE(bytes.size(), Engine::WavWriter::kHeaderBytes);
    uint32_t dataBytes = 0;
    std::memcpy(&dataBytes, bytes.data() + 40, 4);
    EXPECT_EQ(dataBytes, bytes.size() - Engine::WavWriter::kHeaderBytes) << "the header tells all";
    std::vector<int16_t> samples(dataBytes / 2);
    std::memcpy(samples.data(), bytes.data() + Engine::WavWriter::kHeaderBytes, samples.size() * 2);
    return samples;
  }
  // The game frames at which a sound sets in: a frame whose energy is clearly above the frame
  // before's and above a floor. Clearly, not many times: a thud that starts while a croak
  // sounds adds less than the croak already holds.
  static std::vector<int64_t> Onsets(const std::vector<double>& energies) {
    std::vector<int64_t> onsets;
    double before = 0;
    for (size_t frame = 0; frame < energies.size(); ++frame) {
      if (energies[frame] > 1e5 && energies[frame] > 1.5 * before)
        onsets.push_back(static_cast<int64_t>(frame));
      before = energies[frame];
    }
    return onsets;
  }
  // The mean square of each game frame of the mix.
  static std::vector<double> Energies(const std::vector<int16_t>& samples) {
    std::vector<double> energies;
    for (size_t at = 0; at + kFrameSamples <= samples.size(); at += kFrameSamples) {
      double energy = 0;
      for (size_t i = at; i < at + kFrameSamples; ++i)
        energy += static_cast<double>(samples[i]) * samples[i];
      energies.push_back(energy / kFrameSamples);
    }
    return energies;
  }
  // The frames of the lines of `out` that hold `what`.
  static std::vector<int64_t> FramesOf(const std::string& out, const std::string& what) {
    std::vector<int64_t> frames;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (line.find(what) == std::string::npos) continue;
      std::smatch match;
      if (std::regex_search(line, match, std::regex("^frame ([0-9]+):")))
        frames.push_back(std::stoll(match[1]));
    }
    return frames;
  }
  std::string Path(const std::string& name) const { return data_.Path() + "-" + name; }

  Testing::TempDataDir data_;
  Engine::LogCapture log_;
};

// Each effect the game starts is heard at its frame: the splash of each herb at the frame it
// lands, the coin tick with the coins, each customer's reaction, the taps, clinks and pours.
TEST_F(AudioOutTest, EverySoundTheGameStartsSetsInAtItsFrameAndTheMixNeverClips) {
  const auto start = std::chrono::steady_clock::now();
  std::string out;
  SoundStarts played;
  ASSERT_EQ(Run(R"({"soundOn": true, "musicLevel": 0})", Path("day.wav"), out, "", "", &played),
            0);
  const std::vector<int16_t> samples = Samples(Path("day.wav"));
  const std::vector<double> energies = Energies(samples);
  const std::vector<int64_t> onsets = Onsets(energies);
  const auto heardNear = [&](int64_t frame) {
    for (int64_t onset : onsets)
      if (std::abs(onset - frame) <= 1) return true;
    return false;
  };
  // A sound that swells in shows no clear step at its first frame when another sound (the
  // cauldron's bubbling) goes on under it; it is heard when, at its loudest, the mix is many
  // times louder than anywhere in the frames just before it started.
  const auto heardSwelling = [&](const SoundStarts::Start& sound) {
    const auto at = [&](int64_t frame) {
      return frame >= 0 && frame < static_cast<int64_t>(energies.size())
                 ? energies[static_cast<size_t>(frame)]
                 : 0.0;
    };
    double before = 0;
    for (int64_t frame = sound.frame - kMaskFrames; frame < sound.frame; ++frame)
      before = std::max(before, at(frame));
    return at(sound.frame + sound.attack.framesToPeak) > 3 * std::max(before, 1e5);
  };
  std::map<std::string, int> heard;
  std::vector<int64_t> ticks;
  int64_t lastStart = -kMaskFrames - 1;
  bool lastMasked = false;
  size_t checked = 0;
  for (const SoundStarts::Start& sound : played.starts) {
    if (sound.music) continue;
    ++heard[sound.clip];
    if (sound.clip == "CoinTickSound") ticks.push_back(sound.frame);
    // An energy onset cannot tell a sound that starts in the loud first frames of another (nor
    // one that starts with it in a frame that is itself masked), nor a contact's soft tick (its
    // sound grows with the speed); every other start must show.
    if (sound.frame != lastStart) {
      lastMasked = sound.frame - lastStart <= kMaskFrames;
      lastStart = sound.frame;
    }
    if (lastMasked || sound.volume < kAudibleVolume) continue;
    ++checked;
    if (sound.attack.swells) {
      EXPECT_TRUE(heardSwelling(sound)) << sound.clip << " of frame " << sound.frame;
    } else {
      EXPECT_TRUE(heardNear(sound.frame)) << sound.clip << " of frame " << sound.frame;
    }
  }
  EXPECT_GT(checked, played.starts.size() / 2) << "most starts are heard on their own";
  // The coins tick as they arrive, not once a burst, and a stream of them rattles: never two
  // ticks closer than 0.07 s (four frames).
  EXPECT_GT(ticks.size(), 2 * FramesOf(out, "reacts").size());
  for (size_t i = 1; i < ticks.size(); ++i)
    EXPECT_GE(ticks[i] - ticks[i - 1], 4) << "the ticks of frames " << ticks[i - 1] << " and " << ticks[i];
  for (const char* clip : {"SplashSound", "BubblesSound", "CoinTickSound", "PoisonGulpSound",
                           "FrogCroakSound", "ButtonTapSound", "GlassClinkSound", "PourSound"})
    EXPECT_GT(heard[clip], 0) << clip << " is bound and plays in the first three days";
  const std::vector<int64_t> splashes = FramesOf(out, "ingredient in:");
  ASSERT_GE(splashes.size(), 4u) << out;
  for (int64_t frame : splashes)
    EXPECT_TRUE(heardNear(frame)) << "the splash of frame " << frame;
  int peak = 0;
  for (int16_t s : samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 3000);
  EXPECT_LE(20 * std::log10(peak / 32768.0), -1.0);
  std::cout << "[ timing ] the day and its onsets took "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
            << " s\n";
}

TEST_F(AudioOutTest, AMutedRunWritesSilenceAndAReplayWritesTheRecordedRunsBytes) {
  const auto start = std::chrono::steady_clock::now();
  std::string out;
  ASSERT_EQ(Run(R"({"soundOn": false})", Path("muted.wav"), out), 0);
  const std::vector<int16_t> muted = Samples(Path("muted.wav"));
  EXPECT_GT(muted.size(), 1000 * kFrameSamples);
  EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](int16_t s) { return s == 0; }));

  ASSERT_EQ(Run(R"({"soundOn": true})", Path("recorded.wav"), out, Path("run.rec")), 0);
  ASSERT_EQ(Run(R"({"soundOn": false})", Path("replayed.wav"), out, "", Path("run.rec")), 0)
      << "the replay starts from the recorded settings, not the folder's";
  const std::string recorded = Testing::TempDataDir::Read(Path("recorded.wav"));
  EXPECT_GT(recorded.size(), 1000 * kFrameSamples * 2);
  EXPECT_TRUE(recorded == Testing::TempDataDir::Read(Path("replayed.wav")));
  std::cout << "[ timing ] a muted run, a recorded one and its replay took "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
            << " s\n";
}

}  // namespace
