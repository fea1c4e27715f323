/*
 * Tests SaveFile, a store of named records kept as one JSON file in the data folder. Opening a
 * SaveFile reads what is on disk, Save and Load work in memory, and only Sync writes, so tests
 * check storage by opening a second SaveFile or by reading the raw file. Files and records that
 * can't be used are moved aside under a numbered ".broken" name with a warning, and Load then
 * returns the caller's fallback. Other tests cover temporary files, links, size limits and folders
 * that can't be made.
 */
#include "engine/storage/SaveFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "testkit/TempDataDir.h"
#include "tests/engine/storage/SaveRecord.h"

namespace Engine {
namespace {

using Testing::SaveRecord;
using Testing::TempDataDir;

class SaveFileTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs, so the world is in place when the record
  // type is registered. Without the registration the tests could not save or load a SaveRecord.
  SaveFileTest() { SaveRecord::Register(); }

  std::string PathOf(const std::string& name) const { return data.File(name); }

  // Members are built in this order and destroyed in reverse: the world has to be there before the
  // data folder's path is set in it, and must outlast the folder.
  World world;  // holds the data path
  TempDataDir data;
  LogCapture logs;
};

TEST_F(SaveFileTest, RecordsRoundTripThroughStorage) {
  const SaveRecord record = SaveRecord::Numbered(42);
  {
    SaveFile file("slot.json");
    file.Save("coins", 7);
    // The string is spelled out as std::string because a bare literal is a character array, not a
    // string type.
    file.Save("name", std::string("Mira"));
    file.Save("record", record);
    file.Save("ratios", std::vector<float>{0.5f, 2.0f});
    ASSERT_TRUE(file.Sync());
  }
  // The data folder did not exist: the store made it.
  EXPECT_TRUE(TempDataDir::Exists(PathOf("slot.json")));
  EXPECT_FALSE(TempDataDir::Exists(PathOf("slot.json.tmp")));

  // A fresh object holds nothing of the first one's memory, so these values can only come from the
  // file. The fallback also settles the type that is read. A key that isn't there gives the
  // fallback silently; only unusable data warns.
  SaveFile reopened("slot.json");
  EXPECT_EQ(reopened.Load("coins", 0), 7);
  EXPECT_EQ(reopened.Load("name", std::string()), "Mira");
  EXPECT_EQ(reopened.Load("record", SaveRecord()), record);
  EXPECT_EQ(reopened.Load("ratios", std::vector<float>()), (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(reopened.Load("missing", 13), 13);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SaveFileTest, OnlySyncReachesStorage) {
  SaveFile file("slot.json");
  file.Save("coins", 1);
  EXPECT_FALSE(TempDataDir::Exists(PathOf("slot.json")));
  // In memory, a saved record is there to load at once.
  EXPECT_EQ(file.Load("coins", 0), 1);

  ASSERT_TRUE(file.Sync());
  file.Save("coins", 2);
  // The open file already holds 2 in memory, but a second SaveFile still reads the 1 of the last
  // Sync.
  EXPECT_EQ(SaveFile("slot.json").Load("coins", 0), 1);
  ASSERT_TRUE(file.Sync());
  EXPECT_EQ(SaveFile("slot.json").Load("coins", 0), 2);
}

TEST_F(SaveFileTest, RejectsNamesOutsideTheDataFolder) {
  // The rule is stricter than keeping paths inside the folder: "a..b.json" is refused for its two
  // dots, and a backslash counts as a separator on this platform too.
  const std::vector<std::string> names = {"",
                                          ".",
                                          "..",
                                          "../slot.json",
                                          "a..b.json",
                                          "saves/slot.json",
                                          "/tmp/slot.json",
                                          "saves\\slot.json"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_THROW(SaveFile file(name), std::invalid_argument);
  }
  // A refused name must not even cause the data folder to be made.
  EXPECT_FALSE(TempDataDir::Exists(data.Path()));
}

TEST_F(SaveFileTest, AWrongShapedRecordFallsBackAndTheFileIsKeptAside) {
  const std::string original =
      R"({"good": {"number": 4, "text": "x"}, "bad": {"number": "four"}, "alsoBad": 12})";
  TempDataDir::Write(PathOf("slot.json"), original);
  SaveFile file("slot.json");

  const SaveRecord fallback = SaveRecord::Numbered(1);
  // "number" holds a string where the record has an integer, so the whole record is replaced by
  // the fallback, not just that field.
  EXPECT_EQ(file.Load("bad", fallback), fallback);
  ASSERT_EQ(logs.Count(LogLevel::Warning), 1);
  EXPECT_NE(logs.Messages(LogLevel::Warning)[0].find("\"bad\""), std::string::npos);
  // The first bad record moves the entire original file aside. Until the next Sync there is no
  // slot.json at all, while the good records live on in memory.
  EXPECT_EQ(TempDataDir::Read(PathOf("slot.json.broken-1")), original);
  EXPECT_FALSE(TempDataDir::Exists(PathOf("slot.json")));

  // The good record is still there; a second bad one warns but is already in the kept copy.
  SaveRecord good;
  good.number = 4;
  good.text = "x";
  EXPECT_EQ(file.Load("good", SaveRecord()), good);
  // The value 12 can't be read as a string. It warns as well, but makes no second copy, because
  // broken-1 already holds the complete original.
  EXPECT_EQ(file.Load("alsoBad", std::string("default")), "default");
  EXPECT_EQ(logs.Count(LogLevel::Warning), 2);
  EXPECT_FALSE(TempDataDir::Exists(PathOf("slot.json.broken-2")));

  // The next write keeps the good record and drops the bad ones.
  ASSERT_TRUE(file.Sync());
  const auto written = nlohmann::json::parse(TempDataDir::Read(PathOf("slot.json")));
  EXPECT_EQ(written, nlohmann::json::parse(R"({"good": {"number": 4, "text": "x"}})"));
  EXPECT_EQ(TempDataDir::Read(PathOf("slot.json.broken-1")), original);
}

// A record holding a record, as a newer build's save might hold more of both.
struct SaveProfile {
  // Names the fields that this build knows; what the JSON holds beyond them has to survive a load
  // and a save.
  static void Reflect(ClassBuilder<SaveProfile>& c) {
    c.Field("best", &SaveProfile::best).Field("level", &SaveProfile::level);
  }
  SaveRecord best;
  int32_t level = 1;
};

TEST_F(SaveFileTest, FieldsOfANewerBuildAreKeptAndWrittenBack) {
  RegisterClass<SaveProfile>();
  // Unknown data sits at three places: "gems" in the profile, "stars" in the record nested in it,
  // and "list", a record that is never loaded.
  const std::string newer =
      R"({"profile": {"level": 4, "gems": 9, "best": {"number": 2, "text": "t", "stars": [3]},)"
      R"( "list": [{"number": 1, "shiny": true}]}})";
  TempDataDir::Write(PathOf("slot.json"), newer);
  SaveFile file("slot.json");
  SaveProfile profile = file.Load("profile", SaveProfile());
  EXPECT_EQ(profile.level, 4);
  EXPECT_EQ(profile.best.number, 2);
  EXPECT_TRUE(logs.Entries().empty());
  EXPECT_FALSE(TempDataDir::Exists(PathOf("slot.json.broken-1")));

  // A SaveProfile has no place for the unknown fields, so Save has to merge the new values into
  // the JSON it already holds. Replacing the record would lose "gems" and "stars".
  profile.level = 5;
  file.Save("profile", profile);
  ASSERT_TRUE(file.Sync());
  const auto written = nlohmann::json::parse(TempDataDir::Read(PathOf("slot.json")));
  EXPECT_EQ(written, nlohmann::json::parse(
                         R"({"profile": {"level": 5, "gems": 9, "best": {"number": 2, "text": "t",)"
                         R"( "stars": [3]}, "list": [{"number": 1, "shiny": true}]}})"));
}

TEST_F(SaveFileTest, KeptAsideFilesAreNumberedAndNeverReplaced) {
  // With number 1 taken, the file that breaks off in the middle must go to number 2, as the older
  // copy may be the only one left of another save.
  TempDataDir::Write(PathOf("slot.json.broken-1"), "older");
  TempDataDir::Write(PathOf("slot.json"), "{\"coins\": ");
  SaveFile file("slot.json");
  EXPECT_EQ(file.Load("coins", 3), 3);
  EXPECT_EQ(TempDataDir::Read(PathOf("slot.json.broken-1")), "older");
  EXPECT_EQ(TempDataDir::Read(PathOf("slot.json.broken-2")), "{\"coins\": ");
  ASSERT_EQ(logs.Count(LogLevel::Warning), 1);
  EXPECT_NE(logs.Messages(LogLevel::Warning)[0].find("slot.json.broken-2"), std::string::npos);
}

TEST_F(SaveFileTest, ALeftoverTemporaryFileDoesNotMatter) {
  TempDataDir::Write(PathOf("slot.json"), R"({"coins": 5})");
  // Temporary names in use carry a process ID and a counter, as in slot.json.tmp-123-0, so this
  // plain one is neither read, overwritten nor removed.
  TempDataDir::Write(PathOf("slot.json.tmp"), R"({"coins": 6, "cut sh)");
  SaveFile file("slot.json");
  EXPECT_EQ(file.Load("coins", 0), 5);
  file.Save("coins", 7);
  ASSERT_TRUE(file.Sync());
  EXPECT_EQ(SaveFile("slot.json").Load("coins", 0), 7);
  EXPECT_EQ(TempDataDir::Read(PathOf("slot.json.tmp")), R"({"coins": 6, "cut sh)")
      << "somebody else's temporary file is left alone";
  EXPECT_TRUE(logs.Entries().empty());
}

// A process that ran and is gone: its PID is free, unless the system hands it out again at once.
pid_t DeadPid() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output that the child inherited from the test
  // program. The parent then has to wait for it: until that is done, an ended child keeps its PID
  // and would still look like a running process.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// A killed game leaves its half-written temporary file behind; the next start removes those
// of processes that no longer run, and nothing else.
TEST_F(SaveFileTest, StaleTemporaryFilesOfDeadProcessesAreRemovedAtStart) {
  const std::string dead = std::to_string(DeadPid());
  const std::string own = std::to_string(::getpid());
  const std::string outside = data.Path() + "/../outside.txt";
  TempDataDir::Write(outside, "untouched");
  struct Case {
    std::string name;
    bool kept;
  };
  // Only a name of the exact form slot.json.tmp-PID-N, with a plain positive PID that no longer
  // runs, is removed. For PID 1 an ordinary user gets a permission error when probing it, which
  // still means that it runs. As arguments to kill, 0 and negative numbers mean groups of
  // processes, and the number of twenty digits doesn't fit in 64 bits.
  const std::vector<Case> cases = {
      {"slot.json.tmp-" + dead + "-0", false},
      {"slot.json.tmp-" + dead + "-17", false},
      {"slot.json.tmp-" + own + "-0", true},  // this process runs
      {"slot.json.tmp-1-0", true},            // so does the first, though not ours to signal
      {"slot.json.tmp-" + dead, true},        // names we never write
      {"slot.json.tmp-" + dead + "-0.bak", true},
      {"slot.json.tmp-" + dead + "-x", true},
      {"slot.json.tmp-0-0", true},
      {"slot.json.tmp--1-0", true},
      {"slot.json.tmp-+" + dead + "-0", true},
      {"slot.json.tmp-99999999999999999999-0", true},
      {"other.json.tmp-" + dead + "-0", true},  // another file's
      {"slot.json.broken-1", true},
  };
  for (const Case& c : cases)
    TempDataDir::Write(PathOf(c.name), "{\"coins\": 1, \"cut sh");
  // The link and the folder have names that would be removed for a plain file, and so does the
  // file in "sub"; they stay because of what or where they are.
  const std::string link = PathOf("slot.json.tmp-" + dead + "-1");
  std::filesystem::create_symlink(outside, link);
  const std::string folder = PathOf("slot.json.tmp-" + dead + "-2");
  std::filesystem::create_directories(folder);
  const std::string below = PathOf("sub/slot.json.tmp-" + dead + "-0");
  TempDataDir::Write(below, "");

  // The cleaning happens in the constructor, so the files above have to be in place before it.
  SaveFile file("slot.json");
  for (const Case& c : cases)
    EXPECT_EQ(TempDataDir::Exists(PathOf(c.name)), c.kept) << c.name;
  EXPECT_TRUE(std::filesystem::is_symlink(link)) << "a link is not what we write";
  EXPECT_EQ(TempDataDir::Read(outside), "untouched");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(TempDataDir::Exists(below)) << "only the data folder itself";
  EXPECT_TRUE(logs.Entries().empty());
}

// Files nobody wrote through SaveFile: each is kept aside and the defaults are used.
TEST_F(SaveFileTest, HostileFilesAreKeptAsideWithTheirReason) {
  struct Case {
    const char* name;
    std::string contents;
    const char* reason;  // part of the warning
  };
  // 1e400 is beyond the largest double, about 1.8e308. The 300 arrays and the object around them
  // nest 301 deep. Repeated keys are legal for nlohmann's own parse, which would quietly keep one
  // value, so they need a check of their own, and the reason gives the path to the inner one.
  const std::vector<Case> cases = {
      {"a number out of range", R"({"coins": 1e400})", "a number out of range"},
      {"nested too deep", R"({"coins": )" + std::string(300, '[') + std::string(300, ']') + "}",
       "nests deeper than 256 levels"},
      {"a record twice", R"({"coins": 1, "coins": 2})", "/coins: the key \"coins\" appears twice"},
      {"a field twice", R"({"spot": {"x": 1, "y": 2, "x": 3}})",
       "/spot/x: the key \"x\" appears twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataDir::Write(PathOf("slot.json"), c.contents);
    // The capture lasts for the whole test, so it is emptied to let each case count its own single
    // warning.
    logs.Clear();
    SaveFile file("slot.json");
    EXPECT_EQ(file.Load("coins", 3), 3);
    ASSERT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_NE(logs.Messages(LogLevel::Warning)[0].find(c.reason), std::string::npos)
        << logs.Messages(LogLevel::Warning)[0];
    EXPECT_FALSE(TempDataDir::Exists(PathOf("slot.json")));
  }
}

TEST_F(SaveFileTest, AFileAsDeepAsAllowedIsReadAndWrittenBackCompactly) {
  // The outer object and 254 arrays make 255 levels, and the 7 inside them sits on the 256th.
  const std::string deep = std::string(254, '[') + "7" + std::string(254, ']');
  TempDataDir::Write(PathOf("slot.json"), "{\"deep\": " + deep + ", \"coins\": 2}");
  SaveFile file("slot.json");
  EXPECT_EQ(file.Load("coins", 0), 2);
  file.Save("coins", 3);
  ASSERT_TRUE(file.Sync());
  // The record "deep" is never loaded, yet it is written back whole. Keys come out sorted, so
  // "coins" moves to the front. Writing without indentation matters here, as indenting would add
  // spaces that grow with the square of the depth.
  EXPECT_EQ(TempDataDir::Read(PathOf("slot.json")), "{\"coins\":3,\"deep\":" + deep + "}");
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SaveFileTest, LinksPlantedWhereTheTemporaryFileGoesRedirectNothing) {
  const std::string outside = data.Path() + "/../outside.txt";
  TempDataDir::Write(outside, "untouched");
  SaveFile file("slot.json");
  for (int n = 0; n < 50; ++n) {  // the names this process tries first
    // Opening such a name for writing in the usual way would follow the link and overwrite the
    // outside file. Sync has to succeed in spite of the links and leave their target as it was.
    std::filesystem::create_symlink(
        outside, PathOf("slot.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
  }
  file.Save("coins", 9);

  ASSERT_TRUE(file.Sync());
  EXPECT_EQ(TempDataDir::Read(outside), "untouched");
  EXPECT_EQ(SaveFile("slot.json").Load("coins", 0), 9);
}

TEST_F(SaveFileTest, SyncRefusesMoreThanCouldBeReadBack) {
  SaveFile file("slot.json");
  file.Save("coins", 1);
  ASSERT_TRUE(file.Sync());
  // The text alone is as long as a whole file may be, so with its key and quotes the file is sure
  // to pass the limit.
  file.Save("padding", std::string(SaveFile::kMaxFileSize, 'x'));
  EXPECT_FALSE(file.Sync());
  EXPECT_EQ(logs.Count(LogLevel::Error), 1);
  // The earlier file must still be complete, so the size has to be checked before it is replaced.
  EXPECT_EQ(nlohmann::json::parse(TempDataDir::Read(PathOf("slot.json"))),
            nlohmann::json({{"coins", 1}}));
}

TEST_F(SaveFileTest, SyncReportsAFolderThatCannotBeMade) {
  // A plain file where the data folder should be.
  const std::string blocker = data.Path() + "-file";
  TempDataDir::Write(blocker, "");
  // The path is changed before the SaveFile is opened. No folder can be made below a plain file,
  // so loading acts as if nothing had been saved, and only Sync reports the failure, by returning
  // false and logging one error.
  Application::SetPersistentDataPath(blocker + "/inside");
  SaveFile file("slot.json");
  EXPECT_EQ(file.Load("coins", 4), 4);
  file.Save("coins", 5);
  EXPECT_FALSE(file.Sync());
  EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace Engine
