// The soak: the built-in player plays many levels of the game headless, as the program runs
// without a display, and the run fails on any warning, error or exception logged, on a player
// that got stuck, and on a heap that grows: at the last level's end the program may hold at
// most 1% more than when the same level ended first, at level 2 or after.
//
//   soak [--levels N] [--seed N] [--content DIR] [--print]
//
// --print shows the player's lines; a line per level end (and the heap then) always shows.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "testkit/TempDataDir.h"
#include "tests/soak/SoakDriver.h"

namespace {

constexpr double kMostGrowth = 0.01;

struct SoakOptions {
  int levels = 200;
  uint64_t seed = 1;
  std::string content;  // empty: the program's own
  bool print = false;
};

template <class T>
bool ReadNumber(std::string_view text, T& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool Parse(const std::vector<std::string>& args, SoakOptions& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--print") {
      options.print = true;
    } else if (args[i] == "--levels" && hasValue) {
      if (!ReadNumber(args[++i], options.levels) || options.levels < 1) return false;
    } else if (args[i] == "--seed" && hasValue) {
      if (!ReadNumber(args[++i], options.seed)) return false;
    } else if (args[i] == "--content" && hasValue) {
      options.content = args[++i];
    } else {
      return false;
    }
  }
  return true;
}

// What the heap did between the baseline and the last level end; false when it grew too much.
bool HeapHeld(const SoakDriver& driver) {
  const SoakDriver::LevelEnd* base = driver.Baseline();
  const SoakDriver::LevelEnd& last = driver.Ends().back();
  if (!base || base == &last) {
    std::cout << "heap: no earlier end of the last level to compare with\n";
    return true;
  }
  const double growth =
      (static_cast<double>(last.heapBytes) - static_cast<double>(base->heapBytes)) /
      static_cast<double>(base->heapBytes);
  std::cout << "heap: " << base->heapBytes << " bytes after level " << base->level << ", "
            << last.heapBytes << " after level " << last.level << " (" << growth * 100 << "%)\n";
  return growth <= kMostGrowth;
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions soak;
  if (!Parse(std::vector<std::string>(argv + 1, argv + argc), soak)) {
    std::cerr << "usage: soak [--levels N] [--seed N] [--content DIR] [--print]\n";
    return 2;
  }
  int problems = 0;
  Engine::Log::SetSink([&problems](Engine::LogLevel level, std::string_view message) {
    if (level == Engine::LogLevel::Info) return;
    ++problems;
    std::cerr << "[" << Engine::ToString(level) << "] " << message << "\n";
  });
  const Testing::TempDataDir data;  // the player's own saves stay as they are
  AppOptions options;
  options.headless = true;
  options.seed = soak.seed;
  options.contentDir = soak.content;
  options.dataDir = data.Path();
  std::ostream quiet(nullptr);
  std::ostream& played = soak.print ? std::cout : quiet;
  SoakDriver driver(soak.seed, soak.levels, played, std::cout);
  const int status = App(options, played, std::cerr, &driver).Run();

  const int ended = static_cast<int>(driver.Ends().size());
  bool good = status == 0 && problems == 0 && !driver.Stuck() && ended == soak.levels;
  if (status != 0) std::cout << "soak: the program ended with status " << status << "\n";
  if (problems > 0) std::cout << "soak: " << problems << " warnings, errors or exceptions logged\n";
  if (driver.Stuck()) std::cout << "soak: the player got stuck\n";
  if (ended > 0 && !HeapHeld(driver)) {
    std::cout << "soak: the heap grew by more than " << kMostGrowth * 100 << "%\n";
    good = false;
  }
  std::cout << "soak: " << ended << " of " << soak.levels << " levels "
            << (good ? "played" : "FAILED") << "\n";
  return good ? 0 : 1;
}
