#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"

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

// One frame of a scene of state.range(0) objects, each with a mesh renderer when
// state.range(1) is 1, seen by one camera and drawn to the null backend. The scene of 0
// objects is the floor: objects without per-frame work should cost (next to) nothing over
// it, and a renderer about what one behaviour's update dispatch costs.
void FrameOfScene(benchmark::State& state) {
  Engine::World world;
  world.Service<Engine::RenderService>();
  world.CreateSceneObject("camera").AddComponent<Engine::Camera>();
  for (int64_t i = 0; i < state.range(0); ++i) {
    Engine::SceneObject& object = world.CreateSceneObject("object");
    if (state.range(1)) object.AddComponent<Engine::MeshRenderer>();
  }
  WarmUp(world);
  for (auto _ : state)
    world.Step(kFrame);
  if (state.range(0) > 0) {
    state.counters["per_object"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}
BENCHMARK(FrameOfScene)->ArgsProduct({{0, 100, 1000, 10000}, {0, 1}});

}  // namespace
