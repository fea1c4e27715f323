// Destroying a whole scene, a whole tree and a whole world should cost the same per object
// at every size. Each run builds the objects untimed, then times their destruction;
// "per_object" is that time divided by the objects.
//
// A scene of state.range(0) top-level objects each with one behaviour (the common case of
// a loaded scene), a tree of as many objects under one root (a template instance), and a
// world with the scene in it going away (quitting).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"

namespace {

class Listening : public Engine::Behaviour {
 protected:
  void Update() override { ++updates_; }

 private:
  int64_t updates_ = 0;
};

void Fill(Engine::World& world, Engine::Scene& scene, int64_t objects) {
  for (int64_t i = 0; i < objects; ++i)
    Engine::WorldInternals::CreateSceneObjectIn(world, scene, "o").AddComponent<Listening>();
}

// A running scene of `objects` roots, woken and past its first frame.
Engine::Scene& RunningScene(Engine::World& world, int64_t objects) {
  Engine::Scene& scene = Engine::WorldInternals::CreateStagingScene(world, "Scene");
  Fill(world, scene, objects);
  Engine::WorldInternals::StartScene(world, scene, false);
  world.Step(1.0f / 60.0f);
  return scene;
}

void CountPerObject(benchmark::State& state) {
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void DestroyScene(benchmark::State& state) {
  Engine::World world;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Scene& scene = RunningScene(world, state.range(0));
    state.ResumeTiming();
    Engine::WorldInternals::DestroyScene(world, scene);
  }
  CountPerObject(state);
}
BENCHMARK(DestroyScene)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A root with `objects` children: the children's sibling list is the one a tree's
// teardown walks.
void DestroyTree(benchmark::State& state) {
  Engine::World world;
  for (auto _ : state) {
    state.PauseTiming();
    Engine::SceneObject& root = world.CreateSceneObject("Root");
    for (int64_t i = 0; i < state.range(0); ++i)
      world.CreateSceneObject("o", &root.GetTransform()).AddComponent<Listening>();
    world.Step(1.0f / 60.0f);
    state.ResumeTiming();
    Engine::WorldInternals::DestroySceneObjectNow(world, root);
  }
  CountPerObject(state);
}
BENCHMARK(DestroyTree)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A single-mode start of an empty scene tears the loaded one down.
void SingleModeStart(benchmark::State& state) {
  Engine::World world;
  for (auto _ : state) {
    state.PauseTiming();
    RunningScene(world, state.range(0));
    Engine::Scene& next = Engine::WorldInternals::CreateStagingScene(world, "Next");
    state.ResumeTiming();
    Engine::WorldInternals::StartScene(world, next, true);
  }
  CountPerObject(state);
}
BENCHMARK(SingleModeStart)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void Quit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<Engine::World>();
    RunningScene(*world, state.range(0));
    state.ResumeTiming();
    world.reset();
  }
  CountPerObject(state);
}
BENCHMARK(Quit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
