// A raise on the central bus against its floor and a peer, all delivering to the same
// listeners: behaviours on scene objects of a world, as every game subscriber is.
//
// - BusRaise: the member-function form the game uses; BusRaiseCallback the general
//   type-erased Callback form.
// - PlainLoop, the floor: what any raise to engine objects must do at least. It copies the
//   event and walks the same behaviours, skipping one whose object was destroyed (the same
//   look-up in the object table the bus makes) and calling each through a function pointer
//   the compiler cannot see through, as the bus does.
// - Signals2: boost::signals2, a signal library, with one slot per behaviour calling the same
//   handler (its slots track nothing: a destroyed behaviour must disconnect itself).
// Both are timed in the same loop, in batches of 64 raises (a benchmark iteration is a
// batch): "raise_ns" and "floor_ns" per raise, "x_floor" the raise's time over the floor's.
//
// The game's common case: an event raised from outside any handler, heard by listeners of
// priority 0. "allocs_per_raise" must stay 0 for the bus.

#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <chrono>
#include <cstdint>
#include <vector>

#include "base/events/CentralBus.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/Events.h"
#include "testkit/AllocationCounter.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tavik::Events::CentralBus;
using Tavik::Events::FlaskPicked;
using Tavik::Events::IngredientPickedUp;

// A behaviour handling events of type E. The two bus sides raise events of two types of the
// same shape (one reference each), so that they share no listener list and no call site
// inside Raise: when they shared them, one side's figure depended on whether the other had
// run just before it.
template <class E>
class Listener final : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  Engine::Callback<E&> Callback() { return {this, &Listener::OnEvent}; }
  void Subscribe() { CentralBus::Subscribe<&Listener::OnEvent>(*this, 0); }
  void OnEvent(E& event) { benchmark::DoNotOptimize(&event); }
  // What the floor calls: a plain function taking the behaviour, as the bus keeps it.
  static void Call(void* target, E& event) { static_cast<Listener*>(target)->OnEvent(event); }
};

// `count` listeners on objects of their own in the current world.
template <class E>
std::vector<Listener<E>*> MakeListeners(Engine::World& world, int64_t count) {
  std::vector<Listener<E>*> listeners;
  for (int64_t i = 0; i < count; ++i)
    listeners.push_back(&world.CreateSceneObject("Listener").AddComponent<Listener<E>>());
  return listeners;
}

// The floor's list: what a bus listener holds, without the bus.
struct FloorEntry {
  void* target;
  void (*call)(void*, FlaskPicked&);
  Engine::ObjectHandle owner;
};

std::vector<FloorEntry> FloorOf(const std::vector<Listener<FlaskPicked>*>& listeners) {
  std::vector<FloorEntry> entries;
  for (Listener<FlaskPicked>* listener : listeners)
    entries.push_back(FloorEntry{listener, &Listener<FlaskPicked>::Call, listener->Handle()});
  benchmark::DoNotOptimize(entries.data());  // the calls stay indirect
  return entries;
}

[[gnu::noinline]] void RaiseOnFloor(std::vector<FloorEntry>& entries, const FlaskPicked& event) {
  FlaskPicked copy = event;
  for (FloorEntry& entry : entries) {
    if (Engine::ObjectTable::Lookup(entry.owner)) entry.call(entry.target, copy);
  }
  benchmark::ClobberMemory();
}

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Heap allocations per raise over a fixed run of raises, counted apart from the timed loop
// (the benchmark library allocates between its iterations).
template <class Raise>
void ReportAllocations(benchmark::State& state, Raise&& raise, bool mustBeNone) {
  constexpr int kRaises = 10000;
  const uint64_t before = Bench::allocationCount;
  for (int i = 0; i < kRaises; ++i)
    raise();
  const double perRaise = static_cast<double>(Bench::allocationCount - before) / kRaises;
  state.counters["allocs_per_raise"] = perRaise;
  if (mustBeNone && perRaise != 0) state.SkipWithError("a raise outside any raise allocated");
}

// Times `raise` against the floor over the same listeners, interleaved.
template <class Raise>
void AgainstFloor(benchmark::State& state, std::vector<FloorEntry>& floor, Raise&& raise) {
  const FlaskPicked event;
  raise();
  RaiseOnFloor(floor, event);
  double raiseSeconds = 0;
  double floorSeconds = 0;
  constexpr int kBatch = 64;  // raises per clock reading
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kBatch; ++i)
      raise();
    const double raised = Seconds(start);
    state.SetIterationTime(raised);
    raiseSeconds += raised;
    const Clock::time_point floorStart = Clock::now();
    for (int i = 0; i < kBatch; ++i)
      RaiseOnFloor(floor, event);
    floorSeconds += Seconds(floorStart);
  }
  const auto raises = static_cast<double>(state.iterations()) * kBatch;
  state.counters["raise_ns"] = raiseSeconds / raises * 1e9;
  state.counters["floor_ns"] = floorSeconds / raises * 1e9;
  state.counters["x_floor"] = raiseSeconds / floorSeconds;
}

void BusRaise(benchmark::State& state) {
  Engine::World world;  // whose bus it is
  const std::vector<Listener<FlaskPicked>*> listeners =
      MakeListeners<FlaskPicked>(world, state.range(0));
  for (Listener<FlaskPicked>* listener : listeners)
    listener->Subscribe();
  std::vector<FloorEntry> floor = FloorOf(listeners);
  const FlaskPicked event;
  const auto raise = [&] { CentralBus::Raise(event); };
  AgainstFloor(state, floor, raise);
  ReportAllocations(state, raise, true);
}
BENCHMARK(BusRaise)->Arg(0)->Arg(4)->Arg(64)->UseManualTime();

void BusRaiseCallback(benchmark::State& state) {
  Engine::World world;
  const std::vector<Listener<IngredientPickedUp>*> listeners =
      MakeListeners<IngredientPickedUp>(world, state.range(0));
  for (Listener<IngredientPickedUp>* listener : listeners)
    CentralBus::Subscribe(listener->Callback(), 0);
  std::vector<FloorEntry> floor = FloorOf(MakeListeners<FlaskPicked>(world, state.range(0)));
  const IngredientPickedUp event;
  const auto raise = [&] { CentralBus::Raise(event); };
  AgainstFloor(state, floor, raise);
  ReportAllocations(state, raise, true);
}
BENCHMARK(BusRaiseCallback)->Arg(0)->Arg(4)->Arg(64)->UseManualTime();

// The floor on its own.
void PlainLoop(benchmark::State& state) {
  Engine::World world;
  std::vector<FloorEntry> floor = FloorOf(MakeListeners<FlaskPicked>(world, state.range(0)));
  const FlaskPicked event;
  const auto raise = [&] { RaiseOnFloor(floor, event); };
  for (auto _ : state)
    raise();
  ReportAllocations(state, raise, true);
}
BENCHMARK(PlainLoop)->Arg(0)->Arg(4)->Arg(64);

void Signals2(benchmark::State& state) {
  Engine::World world;
  const std::vector<Listener<FlaskPicked>*> listeners =
      MakeListeners<FlaskPicked>(world, state.range(0));
  boost::signals2::signal<void(FlaskPicked&)> signal;
  for (Listener<FlaskPicked>* listener : listeners)
    signal.connect([listener](FlaskPicked& event) { listener->OnEvent(event); });
  std::vector<FloorEntry> floor = FloorOf(listeners);
  const FlaskPicked event;
  const auto raise = [&] {
    FlaskPicked copy = event;
    signal(copy);
  };
  AgainstFloor(state, floor, raise);
  ReportAllocations(state, raise, false);
}
BENCHMARK(Signals2)->Arg(0)->Arg(4)->Arg(64)->UseManualTime();

}  // namespace
