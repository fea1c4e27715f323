// The shipped game as `make run` plays it without a display: content loaded from content/,
// the loading scene started, the built-in player playing one level headless at 60 frames a
// second, the audio and render services on their null devices.
//
// ShippedLevel plays the level once per iteration, timing every frame of the main scene; after
// each game frame it also times kEmptyBatch frames of an empty world, so the baseline is
// measured beside the game under the same load. Counters: "median_us" and "p99_us" of a game
// frame (the player's turn and the world's step), "median_x_empty" and "p99_x_empty" the same
// as ratios to the empty world's median frame (each sample of it a batch's mean), "empty_ns"
// that frame; "allocs_per_frame" the world step's heap allocations per frame from the frame
// after the first customer's order is shown, "alloc_frames" how many of those frames of a
// level allocated at all (a frame with nothing new in it allocates nothing; those that do
// show a screen, start a routine or make objects), "player_allocs_per_frame" the built-in
// player's own (it prints as it plays; it is not the game).
//
// Every game here starts as the program starts one (GameStartup), with a data folder of its
// own. StartUp runs from no world to the end of the first frame of Main: loading the content,
// the loading scene, and the frames that load Main in the background ("frames"); the classes
// are registered once in a program, by its first start. InstantiateLevel copies the
// first level template below the level mode, as a level start does, in a running game; the
// copy is destroyed, and a frame stepped, outside the timing. Both report their median
// ("median_ms") also as frames of the game they started or copied into ("x_frame", over the
// median of "frame_us": a step of that game with no one playing, timed after each sample).
// EmptyWorldFrame is the bare world on its own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/GameStartup.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Ticks.h"
#include "engine/core/World.h"
#include "engine/replay/RecordedFrame.h"
#include "game/core/GameState.h"
#include "game/core/GameStateValue.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/flow/LevelMode.h"
#include "game/flow/Main.h"
#include "testkit/AllocationCounter.h"
#include "testkit/TempDataDir.h"

namespace {

using Clock = std::chrono::steady_clock;

// The frame time of a headless run, rounded to whole ticks as the program steps it.
const float kFrame = Engine::RecordedFrame::Seconds(Engine::ToTicks(App::kFrameSeconds));
constexpr int kEmptyBatch = 16;
constexpr uint64_t kSeed = 1;
constexpr int kMaxFrames = 60 * 600;  // ten minutes of game time: a stuck player ends the run

double NanosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The value at fraction `at` (0 … 1) of the sorted samples.
double Percentile(std::vector<double> samples, double at) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const double rank = std::ceil(at * static_cast<double>(samples.size()));
  const size_t index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

// The headless program up to its first frame, and its frames: the player's turn, then the step.
class HeadlessGame {
 public:
  HeadlessGame() : world_(Start(data_)) {
    phase_ = dynamic_cast<const GameStateValue*>(world_->FindAsset("GameState"));
    if (!phase_) throw std::runtime_error("no asset GameState");
    player_ = std::make_unique<AutoPlayer>(world_->GetInput(), kSeed, 1, silent_);
  }

  void PlayerTurn() {
    world_->MakeCurrent();
    player_->BeforeFrame();
  }
  void Step() { world_->Step(kFrame); }
  void Frame() {
    PlayerTurn();
    Step();
  }
  // Steps frames until Main has run its first frame; returns how many it took.
  int StepUntilMain() {
    int frames = 0;
    for (; !Main::Existing(); ++frames) {
      if (frames == kMaxFrames) throw std::runtime_error("Main never started");
      Frame();
    }
    Frame();  // Main starts at the end of a frame; its first frame is the next one
    return frames + 1;
  }

  bool Over() { return player_->Finished() || world_->GetTime().frameCount >= kMaxFrames; }
  bool Stuck() const { return player_->Stuck(); }
  GameState Phase() const { return phase_->Value(); }
  Engine::World& World() { return *world_; }

 private:
  // The program's start with `--headless --seed 1 --data-dir` the game's own folder.
  static std::unique_ptr<Engine::World> Start(const Testing::TempDataDir& data) {
    AppOptions options;
    options.headless = true;
    options.seed = kSeed;
    options.dataDir = data.Path();
    std::ostringstream problems;
    std::ostream silent(nullptr);
    std::unique_ptr<Engine::World> world = GameStartup::Start(options, silent, problems);
    if (!world) throw std::runtime_error(problems.str());
    return world;
  }

  Testing::TempDataDir data_;     // of its own, so every game starts at level 1 and saves go there
  std::ostream silent_{nullptr};  // what the player prints goes nowhere
  std::unique_ptr<Engine::World> world_;
  const GameStateValue* phase_ = nullptr;
  std::unique_ptr<AutoPlayer> player_;
};

// What one level's frames cost, gathered over the iterations.
struct LevelFigures {
  std::vector<double> frameNs;
  std::vector<double> emptyNs;
  long long frames = 0;
  long long steadyFrames = 0;
  long long steadyAllocations = 0;
  long long allocatingFrames = 0;
  long long playerAllocations = 0;

  void Report(benchmark::State& state) const {
    const double empty = Percentile(emptyNs, 0.5);
    const double median = Percentile(frameNs, 0.5);
    const double p99 = Percentile(frameNs, 0.99);
    const auto steady = static_cast<double>(std::max(steadyFrames, 1LL));
    state.counters["frames"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["median_us"] = median / 1000;
    state.counters["p99_us"] = p99 / 1000;
    state.counters["empty_ns"] = empty;
    state.counters["median_x_empty"] = median / empty;
    state.counters["p99_x_empty"] = p99 / empty;
    state.counters["allocs_per_frame"] = static_cast<double>(steadyAllocations) / steady;
    state.counters["alloc_frames"] =
        static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    state.counters["player_allocs_per_frame"] = static_cast<double>(playerAllocations) / steady;
  }
};

// kEmptyBatch frames of the empty world, per frame.
double EmptyFrameNs(Engine::World& empty) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kEmptyBatch; ++i)
    empty.Step(kFrame);
  return NanosecondsSince(start) / kEmptyBatch;
}

void PlayLevel(LevelFigures& figures, Engine::World& empty) {
  HeadlessGame game;
  game.StepUntilMain();
  bool customerCame = false;
  while (!game.Over()) {
    const long long beforePlayer = Bench::AllocationCount();
    const Clock::time_point start = Clock::now();
    game.PlayerTurn();
    const long long beforeStep = Bench::AllocationCount();
    game.Step();
    const double ns = NanosecondsSince(start);
    const long long allocations = Bench::AllocationCount() - beforeStep;
    figures.frameNs.push_back(ns);
    ++figures.frames;
    if (customerCame) {
      ++figures.steadyFrames;
      figures.steadyAllocations += allocations;
      figures.allocatingFrames += allocations > 0;
      figures.playerAllocations += beforeStep - beforePlayer;
    }
    customerCame = customerCame || game.Phase() == GameState::TakeOrder;
    figures.emptyNs.push_back(EmptyFrameNs(empty));
  }
  if (game.Stuck()) throw std::runtime_error("the built-in player got stuck");
}

void ShippedLevel(benchmark::State& state) {
  Engine::World empty;
  LevelFigures figures;
  for (auto _ : state)
    PlayLevel(figures, empty);
  figures.Report(state);
}
BENCHMARK(ShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(2);

void EmptyWorldFrame(benchmark::State& state) {
  Engine::World empty;
  for (auto _ : state)
    empty.Step(kFrame);
}
BENCHMARK(EmptyWorldFrame);

// The cost of one step of a game left to itself (no one playing), in nanoseconds.
double IdleFrameNs(HeadlessGame& game) {
  const Clock::time_point start = Clock::now();
  game.Step();
  return NanosecondsSince(start);
}

// A one-off cost, also as frames of the same game: "x_frame" is the median sample over the
// median idle frame.
void ReportAsFrames(benchmark::State& state, const std::vector<double>& samplesNs,
                    const std::vector<double>& frameNs) {
  state.counters["median_ms"] = Percentile(samplesNs, 0.5) / 1e6;
  state.counters["frame_us"] = Percentile(frameNs, 0.5) / 1000;
  state.counters["x_frame"] = Percentile(samplesNs, 0.5) / Percentile(frameNs, 0.5);
}

void StartUp(benchmark::State& state) {
  int frames = 0;
  std::vector<double> startNs;
  std::vector<double> frameNs;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto game = std::make_unique<HeadlessGame>();
    frames = game->StepUntilMain();
    startNs.push_back(NanosecondsSince(start));
    state.SetIterationTime(startNs.back() / 1e9);
    frameNs.push_back(IdleFrameNs(*game));
    game.reset();  // the game's teardown is not its start
  }
  state.counters["frames"] = frames;
  ReportAsFrames(state, startNs, frameNs);
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond)->UseManualTime();

void InstantiateLevel(benchmark::State& state) {
  HeadlessGame game;
  game.StepUntilMain();
  Engine::SceneObject* level =
      game.World().Service<Engine::ContentStore>().FindTemplate("Apprentice");
  if (!level) throw std::runtime_error("no level template Apprentice");
  Engine::Transform& mode =
      Main::Instance()->GameController().GetGameMode<LevelMode>().GetTransform();
  std::vector<double> copyNs;
  std::vector<double> frameNs;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Engine::SceneObject& copy =
        Engine::Instantiate(*level, &mode, Engine::Vector3{0, 0, 0}, Engine::IdentityRotation());
    copyNs.push_back(NanosecondsSince(start));
    state.SetIterationTime(copyNs.back() / 1e9);
    Engine::Object::DestroyNow(copy);
    // Also the frame in which the mixer takes the sounds the copy started.
    frameNs.push_back(IdleFrameNs(game));
  }
  ReportAsFrames(state, copyNs, frameNs);
}
BENCHMARK(InstantiateLevel)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
