#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/core/LogCapture.h"
#include "engine/replay/Recording.h"
#include "testkit/TempDataDir.h"
#include "tests/app/ChaosDriver.h"
#include "tests/app/WithoutLastLine.h"
#include "tests/support/SourceFolder.h"

namespace {

using Testing::SourceFolder;
using Testing::WithoutLastLine;

// The sanitizer build plays as many: some 14 s on one core.
constexpr int64_t kChaosFrames = 50'000;
constexpr int64_t kDigestEvery = 500;
// Frames the player may take after the chaos, for the level it finds and the next.
constexpr int64_t kPlayerFrames = 20'000;

// The shipped game under random hands (ChaosDriver), run as the program runs headless and
// recorded as it goes, with a digest every kDigestEvery frames, from empty progress in a
// data folder of the test's own.
class ChaosTest : public ::testing::Test {
 protected:
  struct Run {
    int status = -1;
    std::string out;     // the program's lines
    std::string played;  // the player's
  };

  void SetUp() override { std::filesystem::create_directories(scratch_.Path()); }

  Run Play(uint64_t seed, int64_t chaosFrames) {
    seed_ = seed;
    AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.contentDir = SourceFolder("content");
    options.dataDir = data_.Path();
    options.record = RecordingPath();
    options.digest = kDigestEvery;
    options.frames = chaosFrames + kPlayerFrames;
    // What a replay reads of the run's command line.
    options.args = {"--headless", "--content", options.contentDir, "--seed", std::to_string(seed)};
    std::ostringstream out;
    std::ostringstream played;
    driver_ = std::make_unique<ChaosDriver>(seed, chaosFrames, played);
    Run run;
    run.status = App(options, out, err_, driver_.get()).Run();
    run.out = out.str();
    run.played = played.str();
    return run;
  }

  std::string RecordingPath() const { return scratch_.File("chaos.rec"); }

  // Keeps the recording (once) in a new folder of the temporary directory, which outlives
  // the test, and says where and how to replay it.
  std::string Kept() {
    if (kept_.empty()) kept_ = KeepRecording();
    if (kept_.empty()) return "\nthe run's input could not be kept";
    return "\nthe run's input is saved in " + kept_ + "; replay it with: potion-shop --replay " +
           kept_ + " --headless";
  }

  std::string KeepRecording() const {
    std::error_code error;
    std::string folder =
        (std::filesystem::temp_directory_path(error) / "potion-chaos-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) return "";
    const std::string kept = folder + "/chaos-" + std::to_string(seed_) + ".rec";
    std::filesystem::copy_file(RecordingPath(), kept, error);
    return error ? "" : kept;
  }

  int Replay(std::string& out) {
    AppOptions options;
    options.headless = true;
    options.replay = RecordingPath();
    options.dataDir = scratch_.File("never-used");
    std::ostringstream stream;
    const int status = App(options, stream, err_).Run();
    out = stream.str();
    return status;
  }

  Testing::TempDataDir data_;
  Testing::TempDataDir scratch_;  // holds the recording
  Engine::LogCapture logs_;
  std::ostringstream err_;
  std::unique_ptr<ChaosDriver> driver_;
  uint64_t seed_ = 0;
  std::string kept_;  // where the recording was kept, once a check failed
};

// Whatever random hands do to the game, it neither crashes nor logs a problem, and it stays
// playable: the built-in player then finishes the level it finds and the next one.
TEST_F(ChaosTest, RandomHandsLeaveAGameThePlayerFinishes) {
  const Run run = Play(7, kChaosFrames);
  EXPECT_EQ(run.status, 0) << err_.str() << Kept();
  for (const Engine::LogLevel level :
       {Engine::LogLevel::Warning, Engine::LogLevel::Error, Engine::LogLevel::Exception}) {
    EXPECT_EQ(logs_.Count(level), 0) << logs_.Messages(level).front() << Kept();
  }
  const AutoPlayer* player = driver_->Player();
  ASSERT_NE(player, nullptr) << "the hands never let go" << Kept();
  EXPECT_TRUE(player->Finished()) << run.played << Kept();
  EXPECT_FALSE(player->Stuck()) << run.played << Kept();
  EXPECT_EQ(player->LevelsEnded(), ChaosDriver::kPlayerLevels) << run.played << Kept();
  // The hands went back to the map from the pause panel and chose days on it, again and again.
  EXPECT_GT(driver_->Did().mapFrames, 0);
  EXPECT_GT(driver_->Did().daysFromMap, 1);
}

// The recording of a chaos run holds everything the hands did and replays frame for frame:
// every digest as recorded, the same lines printed.
TEST_F(ChaosTest, ItsRecordingReplaysAsItWasPlayed) {
  const Run run = Play(3, 2'000);
  ASSERT_EQ(run.status, 0) << err_.str();
  const ChaosDriver::Tally& did = driver_->Did();
  for (const int64_t count :
       {did.moves, did.presses, did.releases, did.pauseKeys, did.focusLosses, did.stillFrames})
    EXPECT_GT(count, 0);

  const Engine::Recording recording = Engine::Recording::Read(RecordingPath());
  std::map<Engine::RecordedEvent::Kind, int64_t> events;
  int64_t still = 0;
  for (const Engine::RecordedFrame& frame : recording.Frames()) {
    still += frame.ticks == 0;
    for (const Engine::RecordedEvent& event : frame.events)
      ++events[event.kind];
  }
  using Kind = Engine::RecordedEvent::Kind;
  EXPECT_GE(events[Kind::Press], did.presses);  // the hands' and the player's
  EXPECT_GE(events[Kind::Release], did.releases);
  EXPECT_EQ(events[Kind::Pause], did.focusLosses);
  EXPECT_EQ(events[Kind::Resume], did.focusLosses);
  EXPECT_GE(events[Kind::KeyDown], did.pauseKeys);
  EXPECT_GE(still, did.stillFrames);

  std::string replayed;
  ASSERT_EQ(Replay(replayed), 0) << err_.str();
  const int64_t frames = static_cast<int64_t>(recording.Frames().size());
  EXPECT_NE(replayed.find("replayed " + std::to_string(frames) + " of " + std::to_string(frames) +
                          " frames of " + RecordingPath() + ", " +
                          std::to_string(frames / kDigestEvery) + " digests as recorded\n"),
            std::string::npos)
      << replayed;
  EXPECT_EQ(WithoutLastLine(replayed), WithoutLastLine(run.out));
}

}  // namespace
