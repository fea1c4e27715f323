#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "engine/storage/SaveFile.h"
#include "testkit/TempDataDir.h"
#include "tests/engine/storage/SaveRecord.h"

namespace Engine {
namespace {

using Testing::SaveRecord;

constexpr const char* kFile = "progress.json";
constexpr const char* kKey = "progress";

// The child: saves numbered records from `first` on, syncing each, until it is killed.
// Tells the parent through `ready` once the first one is on storage, so every kill lands
// while later saves are under way.
[[noreturn]] void SaveUntilKilled(int ready, int32_t first) {
  try {
    SaveFile file(kFile);
    for (int32_t number = first;; ++number) {
      file.Save(kKey, SaveRecord::Numbered(number));
      if (!file.Sync()) _exit(2);
      if (number == first) {
        const char byte = 'r';
        if (::write(ready, &byte, 1) != 1) _exit(3);
        ::close(ready);
      }
    }
  } catch (...) {
    _exit(4);
  }
}

TEST(SaveFileKillTest, AKillDuringSavingLeavesAWholeRecord) {
  Engine::World world;  // holds the data path
  Testing::TempDataDir data;
  SaveRecord::Register();
  {
    SaveFile file(kFile);
    file.Save(kKey, SaveRecord::Numbered(0));
    ASSERT_TRUE(file.Sync());
  }
  std::mt19937 random(20240607u);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  int32_t last = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      SaveUntilKilled(ready[1], last + 1);
    }
    ::close(ready[1]);
    char byte = 0;
    const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    if (got == 1) ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child stopped before its first save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture logs;
    SaveFile reopened(kFile);
    EXPECT_TRUE(logs.Entries().empty());
    const SaveRecord stored = reopened.Load(kKey, SaveRecord());
    // The newest record that reached storage: at least the child's first, whole.
    ASSERT_GT(stored.number, last);
    ASSERT_EQ(stored, SaveRecord::Numbered(stored.number));
    last = stored.number;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      EXPECT_NE(entry.path().filename().string().rfind(std::string(kFile) + ".tmp-", 0), 0u)
          << "the killed child's half-written file is left: " << entry.path();
    }
  }
}

}  // namespace
}  // namespace Engine
