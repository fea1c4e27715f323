/*
 * Checks that a recorded run can be played again exactly, and that a replay which cannot match is
 * reported or refused. Before each test the fixture plays and records a fresh run; the tests then
 * replay that file as it is, under changed options, or from an altered copy. Run is the one way
 * into the program, for recording and replaying alike, and leaves its error text in err_ for the
 * checks that follow. Altered copies come either from editing the text, which leaves checksums
 * stale, or from Rewrite, which yields a well-formed file with other contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/RunTape.h"
#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Recording.h"
#include "testkit/TempDataDir.h"
#include "tests/app/WithoutLastLine.h"
#include "tests/support/SourceFolder.h"

namespace {

using Testing::SourceFolder;
using Testing::WithoutLastLine;

// Records the built-in player over the first level of the shipped game once, headless with a
// digest every 50 frames, brewing what the order wants (so it prints what it aims at), into a
// data folder of the test's own.
class RecordReplayTest : public ::testing::Test {
 public:  // the cases below reach it too
  static constexpr int kDigestEvery = 50;

  void SetUp() override {
    std::filesystem::create_directories(data_.Path());
    // Progress to start from, which the replay must start from too.
    Testing::TempDataDir::Write(data_.File("savegame.json"), "{}");
    AppOptions options;
    options.contentDir = SourceFolder("content");
    options.record = Path();
    options.digest = kDigestEvery;
    options.dataDir = data_.Path();
    options.brewing = Brewing::Right();
    options.args = {"--headless", "--content", options.contentDir, "--brew", "right"};
    // A fatal failure here makes gtest skip the test's body, so no test goes on without a
    // recording.
    ASSERT_EQ(Run(options, recorded_), 0) << err_.str();
  }

  // Takes the options by value, so what it fills in stays out of the caller's copy.
  int Run(AppOptions options, std::string& out) {
    options.headless = true;
    // What the program keeps of its own command line.
    if (options.args.empty()) options.args = {"--headless", "--content", options.contentDir};
    std::ostringstream stream;
    // err_ is shared by all runs of a test; emptied here, it holds the messages of the latest run
    // only.
    err_.str("");
    const int status = App(options, stream, err_).Run();
    out = stream.str();
    return status;
  }

  int Replay(const std::string& path, std::string& out,
             const std::function<void(AppOptions&)>& change = {}) {
    AppOptions options;
    options.replay = path;
    options.dataDir = data_.File("never-used");
    // The default is an empty std::function, which would throw if called.
    if (change) change(options);
    return Run(options, out);
  }

  std::string Path() const { return data_.File("run.rec"); }

  // The recording rewritten through a recorder: `header` changed, then every frame fed again
  // with its digest changed by `digest`.
  std::string Rewrite(const std::function<void(Engine::RecordingHeader&)>& header,
                      const std::function<void(int64_t, std::optional<uint64_t>&)>& digest) {
    const Engine::Recording recording = Engine::Recording::Read(Path());
    Engine::RecordingHeader changed = recording.Header();
    // The header has to be changed before the recorder is made from it.
    header(changed);
    std::ostringstream text;
    Engine::World scratch;
    Engine::Recorder recorder(text, changed);
    // The recorder hears the input of a world of its own: FeedTo puts a frame's events into that
    // world, the recorder takes them down as its listener, and EndFrame closes the frame with its
    // ticks and digest.
    scratch.GetInput().SetListener(&recorder);
    int64_t number = 0;
    for (const Engine::RecordedFrame& frame : recording.Frames()) {
      frame.FeedTo(scratch);
      std::optional<uint64_t> value = frame.digest;
      // Frames count from 1 here, as in the program's messages. The callback gets a copy of the
      // digest, empty on frames between checkpoints.
      digest(++number, value);
      recorder.EndFrame(frame.ticks, value);
    }
    recorder.Finish();
    const std::string path = data_.File("rewritten.rec");
    Testing::TempDataDir::Write(path, text.str());
    return path;
  }

  Testing::TempDataDir data_;
  Engine::LogCapture logs_;
  std::string recorded_;
  std::ostringstream err_;
};

TEST_F(RecordReplayTest, AReplayPrintsWhatTheRecordedRunPrintedFromItsProgressAlone) {
  EXPECT_NE(recorded_.find("summary: 1 days, 1 won, 3 stars, 1 customers served"), std::string::npos)
      << recorded_;
  EXPECT_NE(recorded_.find("frame 500: digest "), std::string::npos) << recorded_;
  EXPECT_NE(recorded_.find(": aims: right\n"), std::string::npos) << recorded_;
  EXPECT_EQ(Engine::Recording::Read(Path()).Header().progress,
            nlohmann::json({{"savegame.json", "{}"}}))
      << "the progress before the run";
  // The data folder the replay is given is not used: it starts from the recorded progress.
  std::filesystem::remove(data_.File("savegame.json"));
  std::string replayed;
  ASSERT_EQ(Replay(Path(), replayed), 0) << err_.str();
  // Only the last line of each text may differ.
  EXPECT_EQ(WithoutLastLine(replayed), WithoutLastLine(recorded_));
  EXPECT_NE(replayed.find("digests as recorded\n"), std::string::npos) << replayed;
  EXPECT_FALSE(Testing::TempDataDir::Exists(data_.File("never-used")));
  EXPECT_FALSE(Testing::TempDataDir::Exists(data_.File("savegame.json")));
  // The capture lives as long as the fixture, so this covers the recording run as well as the
  // replay.
  EXPECT_EQ(logs_.Count(Engine::LogLevel::Error) + logs_.Count(Engine::LogLevel::Exception), 0);
}

TEST_F(RecordReplayTest, AReplayThatGoesAnotherWayReportsTheFirstFrameThatDiffers) {
  std::string out;
  // Digests are compared at checkpoints only, so a run that strays anywhere in its first 50 frames
  // is reported at frame 50.
  EXPECT_EQ(Replay(Path(), out, [](AppOptions& o) { o.seed = 99, o.seedGiven = true; }),
            RunTape::kDiffers);
  EXPECT_NE(err_.str().find("differs from " + Path() + " at frame 50: "), std::string::npos)
      << err_.str();

  // The same recording but for its digest at frame 150: the first two checkpoints agree.
  const std::string changed = Rewrite([](Engine::RecordingHeader&) {},
                                      [](int64_t frame, std::optional<uint64_t>& digest) {
                                        // Frame 150 is a multiple of 50 and so has a digest to
                                        // dereference; flipping one bit is sure to make it differ.
                                        if (frame == 150) *digest ^= 1;
                                      });
  EXPECT_EQ(Replay(changed, out), RunTape::kDiffers);
  EXPECT_NE(err_.str().find("at frame 150: "), std::string::npos) << err_.str();
  EXPECT_NE(out.find("frame 100: digest "), std::string::npos) << out;
  // The replay stops at the difference, so the next checkpoint is never printed.
  EXPECT_EQ(out.find("frame 200: digest "), std::string::npos) << out;
}

struct Refusal {
  const char* name;
  // Called when its case comes up, and given the fixture because the good recording and the folder
  // for the altered one belong to it.
  std::function<std::string(RecordReplayTest&)> make;  // the recording, from the good one
  std::function<void(AppOptions&)> change;
  const char* message;
};

TEST_F(RecordReplayTest, RefusesARecordingItCannotReplayExactly) {
  const auto edited = [](const std::function<void(std::string&)>& edit) {
    // Captures edit by value, since this closure outlives the call that makes it. The copy goes to
    // edited.rec, and run.rec stays good for the next case.
    return [edit](RecordReplayTest& test) {
      std::string text = Testing::TempDataDir::Read(test.Path());
      edit(text);
      const std::string path = test.data_.File("edited.rec");
      Testing::TempDataDir::Write(path, text);
      return path;
    };
  };
  const std::vector<Refusal> cases = {
      {"other content", [](RecordReplayTest& t) { return t.Path(); },
       [](AppOptions& o) { o.contentDir = SourceFolder("tests/game/flow/content"); },
       "it was made with other content"},
      {"cut short", edited([](std::string& t) { t.resize(t.size() / 2); }), {}, "cut short"},
      {"tampered",
       edited([](std::string& t) { t[t.find("\n5 ") + 3] = '9'; }),
       {},
       "line 6: its checksum does not match"},
      {"missing",
       [](RecordReplayTest& t) { return t.data_.File("none.rec"); },
       {},
       "cannot be read"},
      {"progress outside its folder",
       [](RecordReplayTest& t) {
         return t.Rewrite(
             [](Engine::RecordingHeader& h) {
               // The nested braces make a JSON object of one file name and its contents, in place
               // of all the recorded progress.
               h.progress = {{"../x.json", "{}"}};
             },
             [](int64_t, std::optional<uint64_t>&) {});
       },
       {},
       "\"../x.json\" is no plain file name"},
      {"a screen too large",
       [](RecordReplayTest& t) {
         // Each side is eight times the largest allowed. Their product is 2^32, which 32 bits
         // would wrap to 0.
         return t.Rewrite([](Engine::RecordingHeader& h) { h.width = h.height = 65536; },
                          [](int64_t, std::optional<uint64_t>&) {});
       },
       {},
       "line 1: its screen of 65536x65536 pixels is larger than the largest, 8192x8192"},
      {"digests with no period",
       [](RecordReplayTest& t) {
         return t.Rewrite([](Engine::RecordingHeader& h) { h.digestEvery = 0; },
                          [](int64_t, std::optional<uint64_t>&) {});
       },
       {},
       "line 51: it holds a digest, but its header's digestEvery is 0"},
  };
  for (const Refusal& refusal : cases) {
    std::string out;
    EXPECT_EQ(Replay(refusal.make(*this), out, refusal.change), 2) << refusal.name;
    EXPECT_NE(err_.str().find(refusal.message), std::string::npos)
        << refusal.name << ": " << err_.str();
    // A refusal has to come before the first frame, so no frame line may be printed.
    EXPECT_EQ(out.find("frame "), std::string::npos) << refusal.name << ": nothing ran";
  }
  // One folder above data_, where "../x.json" would land if it were joined to that path.
  EXPECT_FALSE(Testing::TempDataDir::Exists(data_.Path() + "/../x.json"));
}

}  // namespace
