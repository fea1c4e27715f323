// Loading a scene in the background: each run copies a prototype of state.range(0) objects
// into a new scene over as many frames as the world's load budget asks, then starts it.
// The scene is trees of ten (a root and nine children), the shape loaded content has.
//
// Counters: "frames" taken; "per_object" the time of the whole load (every frame and the
// start) per object; "max_work" the dearest frame's work as a share of the budget (at
// most 1 plus one object's share); "allocs" heap allocations per object. Over the frames
// that only spend the budget (all but the last, which also starts the scene and wakes it):
// "max_frame_ms" the dearest one's time and "ns_per_unit" the time per unit of LoadWork,
// about the same for every shape when the weights are right; "last_frame_ms" the frame
// that finishes and starts the scene. Shapes: Bare (objects only), OneEmpty (one
// behaviour with only the inherited field) and OneWithFields (one behaviour with eight
// fields more, one a reference to the root's behaviour).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/content/ClassBuilder.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Scenes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/math/MathTypes.h"
#include "testkit/AllocationCounter.h"

namespace {

class Empty : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};

class Filled : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  int count = 3;
  float speed = 1.5f;
  bool flag = true;
  std::string label = "a label";
  Engine::Vector3 offset{1, 2, 3};
  Engine::Vector3 target{4, 5, 6};
  float weight = 2;
  Engine::Ref<Filled> parent;
  static void Reflect(Engine::ClassBuilder<Filled>& c) {
    c.Field("count", &Filled::count)
        .Field("speed", &Filled::speed)
        .Field("flag", &Filled::flag)
        .Field("label", &Filled::label)
        .Field("offset", &Filled::offset)
        .Field("target", &Filled::target)
        .Field("weight", &Filled::weight)
        .Field("parent", &Filled::parent);
  }
};

using Clock = std::chrono::steady_clock;

// The frames that only spent the budget, timed one by one.
struct WorkFrames {
  double ns = 0;
  double maxNs = 0;
  uint64_t work = 0;
  void Add(double frameNs, uint64_t frameWork) {
    ns += frameNs;
    maxNs = std::max(maxNs, frameNs);
    work += frameWork;
  }
  double NsPerUnit() const { return work ? ns / static_cast<double>(work) : 0.0; }
};

enum class Shape { Bare, Empty, Fields };

void AddComponent(Engine::SceneObject& object, Shape shape, Engine::SceneObject* root) {
  if (shape == Shape::Empty) object.AddComponent<Empty>();
  if (shape != Shape::Fields) return;
  Filled& filled = object.AddComponent<Filled>();
  if (root) filled.parent = root->GetComponent<Filled>();
}

void MakePrototype(Engine::World& world, int64_t objects, Shape shape) {
  Engine::RegisterClass<Empty>();
  Engine::RegisterClass<Filled>();
  Engine::Scene& prototype = Engine::WorldInternals::CreateStagingScene(world, "Big");
  for (int64_t i = 0; i < objects; i += 10) {
    Engine::SceneObject& root =
        Engine::WorldInternals::CreateSceneObjectIn(world, prototype, "Root");
    AddComponent(root, shape, nullptr);
    for (int64_t c = 1; c < 10 && i + c < objects; ++c)
      AddComponent(Engine::WorldInternals::CreateSceneObjectIn(world, prototype, "Child",
                                                               &root.GetTransform()),
                   shape, &root);
  }
  world.Service<Engine::ContentStore>().AddScene("Big", prototype);
}

void LoadInBackground(benchmark::State& state, Shape shape) {
  Engine::World world;
  world.MakeCurrent();
  MakePrototype(world, state.range(0), shape);
  const uint64_t budget = world.Service<Engine::ContentStore>().LoadBudget();
  int64_t frames = 0;
  uint64_t maxWork = 0;
  long long allocations = 0;
  WorkFrames workFrames;
  double startNs = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    std::shared_ptr<Engine::SceneLoad> load = Engine::Scenes::LoadInBackground("Big", true);
    for (frames = 0; !load->IsDone();) {
      const auto start = Clock::now();
      world.Step(1.0f / 60.0f);
      ++frames;
      const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
      maxWork = std::max(maxWork, load->LastFrameWork());
      if (load->IsDone()) {  // the last frame also starts the scene: not budgeted work
        startNs = ns;
        break;
      }
      workFrames.Add(ns, load->LastFrameWork());
    }
    allocations = Bench::AllocationCount() - before;
    state.PauseTiming();
    load.reset();
    Engine::WorldInternals::DestroyScene(
        world, world.ActiveScene());  // the next load starts from the same world
    state.ResumeTiming();
  }
  const double objects = static_cast<double>(state.range(0));
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["max_work"] = static_cast<double>(maxWork) / static_cast<double>(budget);
  state.counters["allocs"] = static_cast<double>(allocations) / objects;
  state.counters["per_object"] = benchmark::Counter(
      objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["ns_per_unit"] = workFrames.NsPerUnit();
  state.counters["max_frame_ms"] = workFrames.maxNs / 1e6;
  state.counters["last_frame_ms"] = startNs / 1e6;
}

void Bare(benchmark::State& state) {
  LoadInBackground(state, Shape::Bare);
}
void OneEmpty(benchmark::State& state) {
  LoadInBackground(state, Shape::Empty);
}
void OneWithFields(benchmark::State& state) {
  LoadInBackground(state, Shape::Fields);
}
BENCHMARK(Bare)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OneEmpty)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OneWithFields)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
