/*
 * Checks how sound clips come in through the content loader, from two sides. One test loads the
 * clips shipped under the source tree's content folder, asset by asset, and holds them to limits
 * on channels, rate, length and loudness. The others build WAV bytes in memory, write them into a
 * small content folder and load that folder whole, expecting either a clip with the right figures
 * or a single problem. The fixture's counter ties loading to looking up: the load names the asset
 * by it, and the lookup afterwards uses the same number.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/SoundClip.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentStore.h"
#include "engine/core/World.h"
#include "testkit/TempDataDir.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Engine::SoundClip;
using Testing::Peak;
using Testing::TempDataDir;
using Testing::Tone;
using Testing::WavBytes;
using Testing::WavFile;

// Without the variable the working directory is taken, so the tests then have to be run from the
// source root for "content" to be found.
fs::path SourceDir() {
  const char* source = std::getenv("POTION_SOURCE_DIR");
  return source ? source : ".";
}

// The engine's types are registered in the constructor, before a test loads anything, because an
// asset file names its class by a string.
class SoundClipTest : public Testing::TestWorld {
 protected:
  SoundClipTest() { Engine::RegisterEngineTypes(); }

  // Loads a content folder of its own holding one sound asset, Clip<n>, naming `file`, and
  // `bytes` at sounds/clip.wav (no file at all when `bytes` is empty).
  Engine::ContentProblems LoadOne(const std::string& bytes, const std::string& file) {
    // Raised before use, so the first load makes Clip1. The loads of one test share one world, and
    // a name of its own keeps a clip from clashing with the one before.
    const std::string name = "Clip" + std::to_string(++loaded);
    const fs::path folder = fs::path(data.Path()) / name;
    fs::create_directories(folder / "assets");
    fs::create_directories(folder / "sounds");
    // The JSON gives no "name", so the asset goes by its file's name. `file` is pasted in
    // unescaped and must hold no quote or backslash.
    TempDataDir::Write((folder / "assets" / (name + ".json")).string(),
                       R"({"type": "SoundClip", "file": ")" + file + R"("})");
    if (!bytes.empty()) TempDataDir::Write((folder / "sounds/clip.wav").string(), bytes);
    return Engine::ContentLoader::LoadFolder(world, folder);
  }
  // Finds the clip of the latest LoadOne; null when that load left no asset of the name, or one of
  // another class.
  SoundClip* Loaded() const {
    return dynamic_cast<SoundClip*>(world.FindAsset("Clip" + std::to_string(loaded)));
  }

  int loaded = 0;

  TempDataDir data;
};

TEST_F(SoundClipTest, EveryShippedClipLoadsShortMonoAndAudible) {
  const fs::path content = SourceDir() / "content";
  // LoadAsset is given no folder, so the store has to know it first: the clip's own "file" is
  // relative to the content folder.
  world.Service<Engine::ContentStore>().SetFolder(content);
  int clips = 0;
  for (const auto& entry : fs::directory_iterator(content / "assets/sounds")) {
    std::ifstream in(entry.path());
    Engine::ContentProblems problems;
    Engine::Asset* asset = Engine::ContentLoader::LoadAsset(world, nlohmann::json::parse(in),
                                                            entry.path().string(), problems);
    // ADD_FAILURE lets the test go on, so the problems of a clip are printed before the null check
    // below ends the test.
    for (const Engine::ContentProblem& problem : problems)
      ADD_FAILURE() << problem.ToString();
    auto* clip = dynamic_cast<SoundClip*>(asset);
    ASSERT_NE(clip, nullptr) << entry.path();
    EXPECT_EQ(clip->Channels(), 1) << clip->Name();
    EXPECT_EQ(clip->SampleRate(), 22050) << clip->Name();
    EXPECT_LE(clip->Seconds(), 8.0) << clip->Name();
    // Samples are 16-bit, so a peak above 16000 means reaching nearly half of the full scale of
    // 32767.
    EXPECT_GT(Peak(clip->Samples()), 16000) << clip->Name() << " is too quiet";
    ++clips;
  }
  int files = 0;
  // A WAV file added without an asset makes this count the larger one.
  for (const auto& entry : fs::directory_iterator(content / "sounds"))
    files += entry.path().extension() == ".wav" ? 1 : 0;
  EXPECT_EQ(clips, files) << "every sound file has its asset";
  // Two empty folders would pass the comparison above with 0 and 0; this floor does not let them.
  EXPECT_GE(clips, 11);
}

TEST_F(SoundClipTest, PlayableFilesLoadWithTheirChannelsAndRate) {
  struct Case {
    std::string name;
    WavFile file;
    // A frame is one sample per channel: a quarter second at 44100 Hz is 11025 frames, although
    // the stereo vector holds 22050 samples.
    int64_t frames;
  };
  WavFile mono;
  mono.samples = Tone(0.5);
  WavFile stereo;
  stereo.channels = 2;
  stereo.sampleRate = 44100;
  stereo.samples = Tone(0.25, 44100, 2);
  WavFile padded;
  padded.samples = Tone(0.1);
  // RIFF chunks are padded to an even length, so after these three bytes a reader has to skip a
  // fourth to find the data chunk.
  padded.extraChunk = "abc";
  const std::vector<Case> cases = {
      {"mono", mono, 11025},
      {"stereo at 44.1 kHz", stereo, 11025},
      {"an odd-sized chunk before the data", padded, 2205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(LoadOne(WavBytes(c.file), "sounds/clip.wav").empty());
    const SoundClip* clip = Loaded();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Channels(), c.file.channels);
    EXPECT_EQ(clip->SampleRate(), static_cast<int32_t>(c.file.sampleRate));
    EXPECT_EQ(clip->Frames(), c.frames);
    // Samples are interleaved, so this is frame 10 of the first channel: index 10 in mono, 20 in
    // stereo. Data read from a wrong offset would show here.
    EXPECT_EQ(clip->Samples()[c.file.channels * 10], c.file.samples[c.file.channels * 10]);
  }
}

TEST_F(SoundClipTest, ABrokenOversizedOrUnsupportedClipIsAProblemOfItsAssetFile) {
  // A playable tenth of a second, changed by `change`.
  const auto wav = [](const std::function<void(WavFile&)>& change) {
    WavFile file;
    file.samples = Tone(0.1);
    // Runs after the tone is in place, so a change may replace or clear the samples as well as
    // alter the header.
    change(file);
    return WavBytes(file);
  };
  const std::string good = WavBytes(Tone(0.1));
  struct Case {
    std::string name;
    std::string bytes;
    std::string file;
    std::string reason;
  };
  // Each case spoils one thing, so one problem is expected. Cutting 100 bytes off the end leaves a
  // header that promises more data than follows.
  const std::vector<Case> cases = {
      {"missing", "", "sounds/clip.wav", "cannot be read"},
      {"outside the content folder", good, "../clip.wav", "not inside the content folder"},
      {"no file named", good, "", "needs a \"file\""},
      {"not a WAV file", "just some text, long enough", "sounds/clip.wav", "is not a WAV file"},
      {"cut short", good.substr(0, good.size() - 100), "sounds/clip.wav", "is cut short"},
      {"bigger than the limit", wav([](WavFile& s) { s.extraChunk = std::string(3u << 20, 'x'); }),
       "sounds/clip.wav", "is bigger than"},
      {"longer than the limit", wav([](WavFile& s) {
         // The low rate keeps 10.5 seconds down to 84,000 samples, 168,000 bytes, so the limit on
         // length answers and not the one on file size.
         s.sampleRate = 8000;
         s.samples = Tone(10.5, 8000);
       }),
       "sounds/clip.wav", "is longer than 10 seconds"},
      {"float samples", wav([](WavFile& s) { s.encoding = 3; }), "sounds/clip.wav",
       "is not plain PCM"},
      {"8-bit samples", wav([](WavFile& s) { s.bitsPerSample = 8; }), "sounds/clip.wav",
       "does not hold 16-bit samples"},
      {"three channels", wav([](WavFile& s) { s.channels = 3; }), "sounds/clip.wav",
       "neither mono nor stereo"},
      {"96 kHz", wav([](WavFile& s) { s.sampleRate = 96000; }), "sounds/clip.wav",
       "sample rate outside"},
      {"no samples", wav([](WavFile& s) { s.samples.clear(); }), "sounds/clip.wav",
       "holds no samples"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Engine::ContentProblems problems = LoadOne(c.bytes, c.file);
    ASSERT_EQ(problems.size(), 1u);
    // The problem belongs to the asset file that names the sound, not to the sound file. LoadOne
    // has already raised `loaded`, so the number is that of this case.
    EXPECT_EQ(problems[0].file, "assets/Clip" + std::to_string(loaded) + ".json");
    EXPECT_NE(problems[0].message.find(c.reason), std::string::npos) << problems[0].message;
  }
}

}  // namespace
