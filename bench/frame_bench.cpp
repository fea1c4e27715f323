#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "testkit/AllocationCounter.h"

namespace {

constexpr int kBehaviours = 10000;
constexpr int kRoutines = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Counting : public Engine::Behaviour {
 protected:
  void Update() override { ++updates_; }

 private:
  int64_t updates_ = 0;
};

// Overrides no per-frame notification: after its first frame the world stops calling it.
class Silent : public Engine::Behaviour {};

// Steps past the frames that deliver first frames and find out which hooks are unused.
void WarmUp(Engine::World& world) {
  for (int i = 0; i < 3; ++i)
    world.Step(kFrame);
}

// One frame of a world with 10,000 behaviours of class B, each on its own object. The
// per_behaviour counter is the frame's time divided by the behaviours, in seconds.
template <class B>
void FrameWithBehaviours(benchmark::State& state) {
  Engine::World world;
  for (int i = 0; i < kBehaviours; ++i)
    world.CreateSceneObject("b").AddComponent<B>();
  WarmUp(world);
  for (auto _ : state)
    world.Step(kFrame);
  state.counters["per_behaviour"] = benchmark::Counter(
      kBehaviours, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(FrameWithBehaviours, Counting);
BENCHMARK_TEMPLATE(FrameWithBehaviours, Silent);

Engine::Routine SleepForAges() {
  co_await Engine::WaitForSeconds(1e9);
}

// One frame of a world whose one behaviour has state.range(0) routines asleep: sleeping
// routines should cost nothing, so both sizes should take the same time.
void FrameWithSleepingRoutines(benchmark::State& state) {
  Engine::World world;
  Silent& host = world.CreateSceneObject("host").AddComponent<Silent>();
  for (int64_t i = 0; i < state.range(0); ++i)
    host.StartRoutine(SleepForAges());
  WarmUp(world);
  for (auto _ : state)
    world.Step(kFrame);
}
BENCHMARK(FrameWithSleepingRoutines)->Arg(0)->Arg(kRoutines);

// Moves its object a little every frame, as animation or physics would.
class Mover : public Engine::Behaviour {
 protected:
  void Update() override {
    step_ = (step_ + 1) % 64;
    GetTransform().SetLocalPosition({0.01f * static_cast<float>(step_), 0, 0});
  }

 private:
  int step_ = 0;
};

// What each object of a FrameOfScene carries.
enum Contents : int64_t { kBare, kRenderer, kBehaviour, kMover, kMoverAndRenderer };

void Fill(Engine::SceneObject& object, int64_t contents) {
  if (contents == kRenderer || contents == kMoverAndRenderer)
    object.AddComponent<Engine::MeshRenderer>();
  if (contents == kBehaviour) object.AddComponent<Counting>();
  if (contents == kMover || contents == kMoverAndRenderer) object.AddComponent<Mover>();
}

// One frame of a scene of state.range(0) objects, each carrying state.range(1) (Contents),
// seen by one camera and drawn to the null backend, so that a renderer's cost reads against
// a behaviour's update dispatch in the same run. The scene of 0 objects is the floor: objects
// without per-frame work should cost (next to) nothing over it, a renderer that stays put no
// more than one behaviour's update dispatch, and a moving renderer little over the move.
// "allocs_per_frame" must stay 0.
void FrameOfScene(benchmark::State& state) {
  Engine::World world;
  world.Service<Engine::RenderService>();
  world.CreateSceneObject("camera").AddComponent<Engine::Camera>();
  for (int64_t i = 0; i < state.range(0); ++i)
    Fill(world.CreateSceneObject("object"), state.range(1));
  WarmUp(world);
  const uint64_t before = Bench::allocationCount;
  for (auto _ : state)
    world.Step(kFrame);
  const double allocations = static_cast<double>(Bench::allocationCount - before);
  state.counters["allocs_per_frame"] = allocations / static_cast<double>(state.iterations());
  if (allocations != 0) state.SkipWithError("a steady frame allocated");
  if (state.range(0) > 0) {
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}
BENCHMARK(FrameOfScene)
    ->ArgsProduct({{0, 100, 1000, 10000}, {kBare, kRenderer, kBehaviour}})
    ->ArgsProduct({{10000}, {kMover, kMoverAndRenderer}});

}  // namespace
