// Our tweens against a plain easing loop and against tweeny, a tweening library, each driving
// 10,000 floats through a setter; "per_tween" is one tween's step in a frame.

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"
#include "testkit/AllocationCounter.h"

namespace {

constexpr int kRunningTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForAges = 1e6f;  // seconds: longer than any benchmark runs

// What one frame of `tweens` tweens cost, from the allocation count before the frames.
void CountFrames(benchmark::State& state, uint64_t before, int64_t tweens) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(Bench::allocationCount - before) /
                         static_cast<double>(state.iterations()));
  if (tweens > 0) {
    state.counters["per_tween"] = benchmark::Counter(
        static_cast<double>(tweens),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

// Frames of a world stepped while `state` runs; the counters say what one frame cost.
void StepFrames(benchmark::State& state, Engine::World& world, int64_t tweens) {
  const uint64_t before = Bench::allocationCount;
  for (auto _ : state)
    world.Step(kFrame);
  CountFrames(state, before, tweens);
}

// 10,000 float tweens on getter/setter pairs, all running: the cost of one tween's step.
void RunningFloatTweens(benchmark::State& state) {
  Engine::World world;
  Engine::SceneObject& owner = world.CreateSceneObject("Owner");
  Engine::TweenRunner& runner = world.Service<Engine::TweenRunner>();
  std::vector<float> values(kRunningTweens, 0.0f);
  for (int i = 0; i < kRunningTweens; ++i) {
    float* value = &values[i];
    runner.To(
        owner, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, kForAges);
  }
  world.Step(kFrame);  // every tween starts and reads its start value
  StepFrames(state, world, kRunningTweens);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(RunningFloatTweens);

// The floor for RunningFloatTweens: a plain loop easing 10,000 floats from where they were
// towards their ends, each through a setter of the same kind as the tweens'.
void PlainEasingLoop(benchmark::State& state) {
  struct Eased {
    std::function<void(float)> setter;
    float from, to;
    double duration;
    Engine::Ease ease;
  };
  std::vector<float> values(kRunningTweens, 0.0f);
  std::vector<Eased> eased;
  for (int i = 0; i < kRunningTweens; ++i) {
    float* value = &values[i];
    eased.push_back(
        Eased{[value](float v) { *value = v; }, 0.0f, 1.0f, kForAges, Engine::Ease::OutQuad});
  }
  double elapsed = 0;
  const uint64_t before = Bench::allocationCount;
  for (auto _ : state) {
    elapsed += kFrame;
    for (const Eased& e : eased) {
      const float progress = static_cast<float>(elapsed / e.duration);
      e.setter(e.from + (e.to - e.from) * Engine::ApplyEase(e.ease, progress));
    }
    benchmark::ClobberMemory();
  }
  CountFrames(state, before, kRunningTweens);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(PlainEasingLoop);

// The peer: 10,000 tweeny tweens of a float easing out over the same long time, each stepped
// by a frame's milliseconds and calling a setter of the same kind with its value.
void TweenyFloatTweens(benchmark::State& state) {
  std::vector<float> values(kRunningTweens, 0.0f);
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kRunningTweens);
  for (int i = 0; i < kRunningTweens; ++i) {
    float* value = &values[i];
    tweens.push_back(tweeny::from(0.0f)
                         .to(1.0f)
                         .during(static_cast<uint32_t>(kForAges * 1000))
                         .via(tweeny::easing::quadraticOut)
                         .onStep([value](float v) {
                           *value = v;
                           return false;
                         }));
  }
  constexpr auto kFrameMs = static_cast<int32_t>(kFrame * 1000);
  const uint64_t before = Bench::allocationCount;
  for (auto _ : state) {
    for (tweeny::tween<float>& tween : tweens)
      tween.step(kFrameMs);
    benchmark::ClobberMemory();
  }
  CountFrames(state, before, kRunningTweens);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(TweenyFloatTweens);

// 10,000 local-position tweens on as many transforms.
void RunningMoveTweens(benchmark::State& state) {
  Engine::World world;
  Engine::TweenRunner& runner = world.Service<Engine::TweenRunner>();
  for (int i = 0; i < kRunningTweens; ++i) {
    runner.MoveLocal(world.CreateSceneObject("Mover").GetTransform(), {1, 2, 3}, kForAges);
  }
  world.Step(kFrame);
  StepFrames(state, world, kRunningTweens);
}
BENCHMARK(RunningMoveTweens);

// A frame after state.range(0) short tweens have finished: finished tweens should cost
// nothing, so both sizes should take the same time as a world that never had any.
void FrameAfterFinishedTweens(benchmark::State& state) {
  Engine::World world;
  Engine::SceneObject& owner = world.CreateSceneObject("Owner");
  Engine::TweenRunner& runner = world.Service<Engine::TweenRunner>();
  float value = 0;
  for (int64_t i = 0; i < state.range(0); ++i) {
    runner.To(
        owner, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.1f);
  }
  for (int i = 0; i < 10; ++i)
    world.Step(kFrame);
  if (runner.LiveCount() != 0) state.SkipWithError("the tweens did not finish");
  StepFrames(state, world, 0);
}
BENCHMARK(FrameAfterFinishedTweens)->Arg(0)->Arg(1000);

}  // namespace
