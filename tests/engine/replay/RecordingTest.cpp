/*
 * Tests that a session written by Recorder is read back by Recording::Parse unchanged, can be fed
 * to a world again, and is refused with a telling message when it was damaged or passes a limit. A
 * recording is text: a header line, one line per frame and an end line that counts the frames.
 * Events gather in the recorder until EndFrame closes their frame, and Finish must come last,
 * since a text without its end line counts as cut short. DataSnapshot, which turns a folder's
 * files into JSON and back, is tested here as well.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Screen.h"
#include "engine/core/ScreenSize.h"
#include "engine/replay/DataSnapshot.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Recording.h"
#include "testkit/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::KeyCode;
using Engine::RecordedEvent;
using Engine::Recording;
using Engine::RecordingError;

class RecordingTest : public Testing::TestWorld {
 protected:
  // Two frames: the first with every kind of event, the second with none.
  std::string Record() {
    std::ostringstream text;
    Engine::RecordingHeader header;
    header.seed = 18446744073709551615u;  // the largest seed survives the JSON
    header.contentHash = "0123456789abcdef";
    header.args = {"--headless", "--seed", "7"};
    header.progress = {{"savegame.json", "{\"coins\": 3}"}};
    header.width = 540;
    header.height = 960;
    header.player = Engine::RecordingHeader::Player{7, 1};
    header.digestEvery = 1;
    Engine::Recorder recorder(text, header);
    Engine::InputState& input = world.GetInput();
    // From here the recorder hears of the pointer and key calls through the input itself. Pausing
    // and resizing don't pass through the input, so the recorder is told of them directly.
    input.SetListener(&recorder);
    input.SetPointerPosition({5, 5});  // only the last of a run of moves is kept
    input.SetPointerPosition({0.1f, 1e-7f});
    input.PressPrimary();
    input.PressKey(KeyCode::Escape);
    recorder.Paused(true);
    recorder.Resized(300, 400);
    input.ReleasePrimary();
    input.ReleaseKey(KeyCode::Escape);
    recorder.Paused(false);
    input.SetPointerPosition({-3.25f, 1e9f});
    // Closes the first frame with its ticks and a digest; the next call closes an empty frame
    // without one.
    recorder.EndFrame(16667, 0xfeedfacecafebeefu);
    recorder.EndFrame(16666);
    // The recorder is a local while the input lives on in the world, so it has to be detached
    // before this function returns.
    input.SetListener(nullptr);
    recorder.Finish();
    return text.str();
  }
};

TEST_F(RecordingTest, ReadsBackExactlyWhatWasFedAndFeedsItAgain) {
  const Recording recording = Recording::Parse(Record(), "test");
  const Engine::RecordingHeader& header = recording.Header();
  // This is 2^64 - 1, which a double can't hold; a reader that went through floating point would
  // give 2^64 or fail.
  EXPECT_EQ(header.seed, 18446744073709551615u);
  EXPECT_EQ(header.contentHash, "0123456789abcdef");
  EXPECT_EQ(header.args, (std::vector<std::string>{"--headless", "--seed", "7"}));
  EXPECT_EQ(header.progress["savegame.json"], "{\"coins\": 3}");
  ASSERT_TRUE(header.player);
  EXPECT_EQ(header.player->seed, 7u);
  ASSERT_EQ(recording.Frames().size(), 2u);
  const Engine::RecordedFrame& first = recording.Frames()[0];
  EXPECT_EQ(first.ticks, 16667);
  EXPECT_EQ(first.digest, 0xfeedfacecafebeefu);
  using Kind = RecordedEvent::Kind;
  // Ten calls make nine events, because the first two pointer moves became one. The last move
  // stays separate, as other events lie between.
  const std::vector<Kind> kinds = {Kind::Move,  Kind::Press,  Kind::KeyDown,
                                   Kind::Pause, Kind::Resize, Kind::Release,
                                   Kind::KeyUp, Kind::Resume, Kind::Move};
  // Asserted, not just expected, because the loop below indexes the events by this count.
  ASSERT_EQ(first.events.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i)
    EXPECT_EQ(first.events[i].kind, kinds[i]) << i;
  // The bits are compared to show that the coordinate's text form loses nothing; rounding it to
  // too few digits would give a neighbouring float.
  EXPECT_EQ(std::bit_cast<uint32_t>(first.events[0].at.y), std::bit_cast<uint32_t>(1e-7f));
  EXPECT_EQ(first.events[2].key, KeyCode::Escape);
  EXPECT_EQ(recording.Frames()[1].ticks, 16666);
  EXPECT_TRUE(recording.Frames()[1].events.empty());
  EXPECT_FALSE(recording.Frames()[1].digest);

  // Fed again, the frame leaves the input and the screen as the recorded feeding did.
  world.GetInput().EndFrame();
  first.FeedTo(world);
  const Engine::InputState& input = world.GetInput();
  EXPECT_EQ(input.PointerPosition().x, -3.25f);
  EXPECT_EQ(input.PointerPosition().y, 1e9f);
  EXPECT_FALSE(input.PrimaryHeld());
  // Press and release fall in the same frame, so the button is no longer held but both flags are
  // set.
  EXPECT_TRUE(input.PrimaryPressedThisFrame());
  EXPECT_TRUE(input.PrimaryReleasedThisFrame());
  EXPECT_TRUE(input.KeyReleasedThisFrame(KeyCode::Escape));
  EXPECT_EQ(Engine::Screen::Width(), 300);
  EXPECT_EQ(Engine::Screen::Height(), 400);
}

// One way to spoil a good recording: change edits the text in place, and message must occur
// somewhere in the error.
struct Damage {
  const char* name;
  std::function<void(std::string&)> change;
  const char* message;
};

// The n-th line (from 0) of a recording: where it starts and how long it is.
std::pair<size_t, size_t> Line(const std::string& text, int n) {
  // The n-th line must exist and end with a newline, as the searches aren't checked. The length
  // leaves the newline out, so removing a whole line takes length + 1 characters.
  size_t start = 0;
  for (int i = 0; i < n; ++i)
    start = text.find('\n', start) + 1;
  return {start, text.find('\n', start) - start};
}

TEST_F(RecordingTest, RefusesARecordingThatWasCutShortChangedOrIsOfAnotherVersion) {
  const std::string good = Record();
  const std::vector<Damage> cases = {
      {"empty", [](std::string& t) { t.clear(); }, "cut short"},
      {"without its end line", [](std::string& t) { t.resize(Line(t, 3).first); }, "cut short"},
      {"cut inside a frame", [](std::string& t) { t.resize(Line(t, 1).first + 10); }, "cut short"},
      {"a frame changed", [](std::string& t) { t[Line(t, 1).first + 2] = '9'; },
       "line 2: its checksum does not match"},
      {"a frame left out",
       [](std::string& t) {
         const auto [start, length] = Line(t, 1);
         t.erase(start, length + 1);
       },
       "line 2: expected frame 1"},
      {"the header changed", [](std::string& t) { t.replace(t.find("0123"), 4, "9999"); },
       "it was changed after it was written"},
      {"an older version",
       [](std::string& t) { t.replace(t.find("\"version\":2"), 11, "\"version\":1"); },
       "format version 1; this program reads version 2"},
      {"the end miscounted", [](std::string& t) { t.replace(t.find("end 2"), 5, "end 3"); },
       "ends after 3 frames but holds 2"},
      {"no recording", [](std::string& t) { t = "hello\nend 0 0\n"; }, "no header"},
      {"another kind of file", [](std::string& t) { t = "{\"recording\": 1}\nend 0 0\n"; },
       "no recording of this game"},
      {"bytes after the end", [](std::string& t) { t += "x"; }, "end line is damaged"},
  };
  for (const Damage& damage : cases) {
    std::string text = good;
    damage.change(text);
    try {
      (void)Recording::Parse(text, "bug.rec");
      ADD_FAILURE() << damage.name << ": read";
    } catch (const RecordingError& error) {
      EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos)
          << damage.name << ": " << error.what();
      // Messages start with the name passed to Parse, so a user can tell which file was refused.
      EXPECT_EQ(std::string(error.what()).rfind("recording bug.rec: ", 0), 0u) << error.what();
    }
  }
}

TEST(DataSnapshotTest, RestoresTheSavedFilesAndNoPathOutsideItsFolder) {
  Testing::TempDataDir from, to;
  // The folders are made by hand, as a TempDataDir only provides the path.
  std::filesystem::create_directories(from.Path());
  std::filesystem::create_directories(to.Path());
  Testing::TempDataDir::Write(from.File("savegame.json"), "{\"level\": 2}");
  const nlohmann::json snapshot = Engine::DataSnapshot::Take(from.Path());
  Engine::DataSnapshot::Restore(snapshot, to.Path());
  EXPECT_EQ(Testing::TempDataDir::Read(to.File("savegame.json")), "{\"level\": 2}");
  // A folder that doesn't exist gives an empty object and no error, as on a first start with
  // nothing saved.
  EXPECT_EQ(Engine::DataSnapshot::Take(to.Path() + "/missing"), nlohmann::json::object());
  for (const char* name : {"../escaped.json", "a/b.json", "", "..", "/etc/x"}) {
    EXPECT_THROW(Engine::DataSnapshot::Restore({{name, "x"}}, to.Path()), std::runtime_error)
        << name;
  }
  // The refusal must come before anything is written, so the exception alone isn't enough.
  EXPECT_FALSE(Testing::TempDataDir::Exists(to.Path() + "/../escaped.json"));
}

}  // namespace

// Recordings this program could have written, each past a bound of what a replay can do: each
// refused with the line that passes it.
TEST_F(RecordingTest, RefusesAScreenTooLargeAndDigestsWithNoPeriod) {
  struct Case {
    const char* name;
    int width, height;  // of the header's screen
    int64_t digestEvery;
    int resizeTo;  // a screen of this side in the second frame, when not 0
    const char* message;
  };
  const int largest = Engine::ScreenSize::kMaxSide;
  // The recorder writes these values without complaint; it is Parse that refuses them. 65536 *
  // 65536 is 2^32, which wraps to 0 in 32 unsigned bits, so a bound on the pixel count in such a
  // type would let that screen pass. The numbers in the messages are spelled out and have to
  // follow kMaxSide when it changes.
  const std::vector<Case> cases = {
      {"a screen wider than the largest", largest + 1, 960, 1, 0,
       "line 1: its screen of 8193x960 pixels is larger than the largest, 8192x8192"},
      {"a screen of 65536 by 65536", 65536, 65536, 1, 0,
       "line 1: its screen of 65536x65536 pixels is larger than the largest, 8192x8192"},
      {"resized past the largest", 540, 960, 1, largest + 1, "line 3: unreadable event \"s\""},
      {"digests with no period", 540, 960, 0, 0,
       "line 2: it holds a digest, but its header's digestEvery is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream text;
    Engine::RecordingHeader header;
    header.width = c.width;
    header.height = c.height;
    header.digestEvery = c.digestEvery;
    Engine::Recorder recorder(text, header);
    recorder.EndFrame(16667, 1);
    if (c.resizeTo != 0) recorder.Resized(c.resizeTo, c.resizeTo);
    recorder.EndFrame(16667, 2);
    recorder.Finish();
    try {
      (void)Recording::Parse(text.str(), "bug.rec");
      ADD_FAILURE() << "read";
    } catch (const RecordingError& error) {
      EXPECT_EQ(error.what(), "recording bug.rec: " + std::string(c.message));
    }
  }
  // As large as allowed, and digests with their period, read.
  std::ostringstream text;
  Engine::RecordingHeader header;
  // The limit itself is allowed, both in the header and in a resize event.
  header.width = header.height = largest;
  header.digestEvery = 1;
  Engine::Recorder recorder(text, header);
  recorder.Resized(largest, largest);
  recorder.EndFrame(16667, 1);
  recorder.Finish();
  EXPECT_EQ(Recording::Parse(text.str(), "bug.rec").Header().width, largest);
}

TEST_F(RecordingTest, ACommandLineThatIsNoUtf8IsRecordedWithTheReplacementCharacter) {
  std::ostringstream text;
  Engine::RecordingHeader header;
  header.width = 540;
  header.height = 960;
  // The byte 0xFF can't occur in UTF-8, and nlohmann's dump throws on such text unless told to
  // replace it. The argument comes back with U+FFFD, the bytes EF BF BD, in its place, so such
  // arguments are readable but not exact.
  header.args = {"--data-dir", "/tmp/d\xff"};
  Engine::Recorder recorder(text, header);
  recorder.EndFrame(16667);
  recorder.Finish();
  EXPECT_EQ(Recording::Parse(text.str(), "bug.rec").Header().args.at(1), "/tmp/d\xEF\xBF\xBD");
}
