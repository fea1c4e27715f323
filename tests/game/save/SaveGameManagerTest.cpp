#include "game/save/SaveGameManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "game/GameTypes.h"
#include "testkit/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Application;
using Engine::LogLevel;
using Testing::TempDataDir;

class SaveGameManagerTest : public Testing::TestWorld {
 protected:
  SaveGameManagerTest() { RegisterGameTypes(); }

  // A manager waking up, as at the start of a run.
  SaveGameManager& Start() { return Create("SaveGameManager").AddComponent<SaveGameManager>(); }
  // Ends a run: the next Start() is a new manager reading the file anew.
  void Stop(SaveGameManager& manager) { Engine::Object::DestroyNow(manager.GetSceneObject()); }

  std::string SavePath() const { return data.File("savegame.json"); }
  void WriteSave(const std::string& text) const { TempDataDir::Write(SavePath(), text); }
  int StoredLevel() const {
    return nlohmann::json::parse(TempDataDir::Read(SavePath()))
        .at("SaveData100")
        .at("level")
        .get<int>();
  }

  TempDataDir data;
};

TEST_F(SaveGameManagerTest, AFirstStartIsLevelOneAndWritesNothing) {
  SaveGameManager& manager = Start();
  EXPECT_EQ(SaveGameManager::Instance(), &manager);
  EXPECT_EQ(manager.Level(), 1);
  Step(3);
  EXPECT_FALSE(TempDataDir::Exists(SavePath()));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SaveGameManagerTest, AStoredLevelIsReadAtTheNextStart) {
  WriteSave(R"({"SaveData100": {"level": 5}})");
  EXPECT_EQ(Start().Level(), 5);
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SaveGameManagerTest, PausingStoresTheLevelAndResumingDoesNothing) {
  SaveGameManager& manager = Start();
  manager.OnLevelStarted();
  manager.OnLevelDone();
  manager.OnLevelFailed();
  EXPECT_EQ(manager.Level(), 2);
  EXPECT_FALSE(TempDataDir::Exists(SavePath()));

  Application::NotifyPaused(true);
  EXPECT_EQ(StoredLevel(), 2);

  // Resuming neither writes nor reads: a change made on storage meanwhile stays as it is,
  // and the level in memory stays the truth.
  WriteSave(R"({"SaveData100": {"level": 9}})");
  Application::NotifyPaused(false);
  EXPECT_EQ(StoredLevel(), 9);
  EXPECT_EQ(manager.Level(), 2);
}

TEST_F(SaveGameManagerTest, TheLevelStopsAtTheLargestNumber) {
  WriteSave(R"({"SaveData100": {"level": 2147483647}})");
  SaveGameManager& manager = Start();
  manager.OnLevelDone();
  EXPECT_EQ(manager.Level(), 2147483647);
}

TEST_F(SaveGameManagerTest, QuittingStoresTheLevelForTheNextRun) {
  SaveGameManager& first = Start();
  first.OnLevelDone();
  first.OnLevelDone();
  Application::NotifyQuitting();
  EXPECT_EQ(StoredLevel(), 3);
  Stop(first);

  EXPECT_EQ(Start().Level(), 3);
}

TEST_F(SaveGameManagerTest, OtherRecordsInTheFileAreKept) {
  WriteSave(R"({"Settings": {"sound": false}})");
  SaveGameManager& manager = Start();
  EXPECT_EQ(manager.Level(), 1);
  Application::NotifyPaused(true);
  const auto stored = nlohmann::json::parse(TempDataDir::Read(SavePath()));
  EXPECT_EQ(stored, nlohmann::json::parse(R"({"Settings": {"sound": false}, "SaveData100": {"level": 1},
                                              "DaysRecord100": {"stars": [], "celebrated": false}})"));
}

// A file written before days had stars holds the level alone: it loads as it is, with no
// stars won and the celebration still to come, and keeps what it held when written again.
TEST_F(SaveGameManagerTest, AFileOfTheLevelAloneLoadsWithNoStarsAndKeepsItsOtherFields) {
  WriteSave(R"({"SaveData100": {"level": 4, "coinsEver": 12}, "Extra": [1, 2]})");
  SaveGameManager& manager = Start();
  EXPECT_EQ(manager.Level(), 4);
  EXPECT_EQ(manager.BestStars(1), 0);
  EXPECT_FALSE(manager.Celebrated());
  manager.Store();
  const auto stored = nlohmann::json::parse(TempDataDir::Read(SavePath()));
  EXPECT_EQ(stored.at("SaveData100"), nlohmann::json::parse(R"({"level": 4, "coinsEver": 12})"));
  EXPECT_EQ(stored.at("Extra"), nlohmann::json::parse("[1, 2]"));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(SaveGameManagerTest, EachDayKeepsItsBestStarsAndTheCelebrationForTheNextRun) {
  SaveGameManager& first = Start();
  first.RecordStars(3, 2);
  first.RecordStars(3, 1);  // a worse replay
  first.RecordStars(1, 3);
  first.RecordStars(0, 3);  // no such day
  first.MarkCelebrated();
  Application::NotifyQuitting();
  EXPECT_EQ(nlohmann::json::parse(TempDataDir::Read(SavePath())).at("DaysRecord100"),
            nlohmann::json::parse(R"({"stars": [3, 0, 2], "celebrated": true})"));
  Stop(first);

  const SaveGameManager& next = Start();
  EXPECT_EQ(next.BestStars(1), 3);
  EXPECT_EQ(next.BestStars(2), 0);
  EXPECT_EQ(next.BestStars(3), 2);
  EXPECT_EQ(next.BestStars(4), 0);
  EXPECT_TRUE(next.Celebrated());
}

// Stars no day can earn are kept aside like any bad record; the level the file held stays.
TEST_F(SaveGameManagerTest, StarsNoDayEarnsAreKeptAsideAndTheLevelStays) {
  for (const std::string stars : {"[1, 4]", "[-1]", "[\"two\"]", "3"}) {
    SCOPED_TRACE(stars);
    TempDataDir caseData;
    const std::string path = caseData.File("savegame.json");
    TempDataDir::Write(path, R"({"SaveData100": {"level": 6}, "DaysRecord100": {"stars": )" + stars + "}}");
    logs.Clear();
    SaveGameManager& manager = Start();
    EXPECT_EQ(manager.Level(), 6);
    EXPECT_EQ(manager.BestStars(1), 0);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(TempDataDir::Exists(path + ".broken-1"));
    manager.Store();
    EXPECT_EQ(nlohmann::json::parse(TempDataDir::Read(path)).at("SaveData100").at("level"), 6);
    Stop(manager);
  }
}

// Whatever is wrong with the file, the game starts at level 1 and the player's file is
// kept beside the new one.
TEST_F(SaveGameManagerTest, ABrokenFileGivesLevelOneAndIsKeptAside) {
  struct Case {
    std::string name;
    std::string contents;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"truncated", R"({"SaveData100": {"lev)"},
      {"not JSON", "level = 5\n"},
      {"level of the wrong type", R"({"SaveData100": {"level": "five"}})"},
      {"level out of range", R"({"SaveData100": {"level": 4294967296}})"},
      {"level zero", R"({"SaveData100": {"level": 0}})"},
      {"negative level", R"({"SaveData100": {"level": -5}})"},
      {"a number too big for any type", R"({"SaveData100": {"level": 1e400}})"},
      {"record not an object", R"({"SaveData100": 5})"},
      {"not an object of records", R"([{"level": 5}])"},
      {"the level twice", R"({"SaveData100": {"level": 5, "level": 6}})"},
      {"huge",
       R"({"SaveData100": {"level": 5}, "padding": ")" + std::string(17u << 20, 'x') + "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataDir caseData;
    const std::string path = caseData.File("savegame.json");
    TempDataDir::Write(path, c.contents);
    logs.Clear();

    SaveGameManager& manager = Start();
    EXPECT_EQ(manager.Level(), 1);
    ASSERT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_NE(logs.Messages(LogLevel::Warning)[0].find("savegame.json.broken-1"),
              std::string::npos);
    EXPECT_TRUE(TempDataDir::Read(path + ".broken-1") == c.contents);
    EXPECT_FALSE(TempDataDir::Exists(path));

    // The next save writes a fresh file and leaves the kept one alone.
    Application::NotifyPaused(true);
    EXPECT_EQ(nlohmann::json::parse(TempDataDir::Read(path)).at("SaveData100").at("level"), 1);
    EXPECT_TRUE(TempDataDir::Read(path + ".broken-1") == c.contents);
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
    Stop(manager);
  }
}

}  // namespace
