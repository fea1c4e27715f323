// A raise on the central bus against its floor: a plain loop that copies the event and
// makes as many indirect member calls on the copy, in the same binary. The floor calls the
// handler through member pointers the compiler cannot see through; the bus calls it through
// the function it keeps per listener, one indirect call as well. A third side subscribes
// the same kind of handler as a type-erased Callback, the bus's general form.
//
// The game's common case: an event raised from outside any handler, heard by listeners of
// priority 0. "allocs_per_raise" must stay 0.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/events/CentralBus.h"
#include "engine/core/World.h"
#include "game/core/Events.h"
#include "testkit/AllocationCounter.h"

namespace {

using Tavik::Events::CentralBus;
using Tavik::Events::FlaskPicked;
using Tavik::Events::IngredientPickedUp;

// Handles events of type E. The two bus sides raise events of two types of the same shape
// (one reference each), so that they share no listener list and no call site inside
// Raise: when they shared them, one side's figure depended on whether the other had run
// just before it.
template <class E>
class Listener {
 public:
  using Handler = void (Listener::*)(E&);
  static Handler Handle() { return &Listener::OnEvent; }
  Engine::Callback<E&> Callback() { return {this, Handle()}; }
  void Subscribe() { CentralBus::Subscribe<&Listener::OnEvent>(*this, 0); }
  void Unsubscribe() { CentralBus::Unsubscribe<&Listener::OnEvent>(*this); }

 private:
  void OnEvent(E& event) { benchmark::DoNotOptimize(&event); }
};

void CountAllocations(benchmark::State& state, uint64_t before) {
  const double perRaise = static_cast<double>(Bench::allocationCount - before) /
                          static_cast<double>(state.iterations());
  state.counters["allocs_per_raise"] = perRaise;
  if (perRaise != 0) state.SkipWithError("a raise outside any raise allocated");
}

// Raises E to listeners subscribed by `subscribe` and taken off by `unsubscribe`.
template <class E, class Subscribe, class Unsubscribe>
void RaiseTo(benchmark::State& state, Subscribe subscribe, Unsubscribe unsubscribe) {
  Engine::World world;  // whose bus it is
  std::vector<Listener<E>> listeners(static_cast<size_t>(state.range(0)));
  for (Listener<E>& listener : listeners)
    subscribe(listener);
  const E event;
  CentralBus::Raise(event);

  const uint64_t before = Bench::allocationCount;
  for (auto _ : state)
    CentralBus::Raise(event);
  CountAllocations(state, before);

  for (Listener<E>& listener : listeners)
    unsubscribe(listener);
}

void BusRaise(benchmark::State& state) {
  RaiseTo<FlaskPicked>(
      state, [](Listener<FlaskPicked>& listener) { listener.Subscribe(); },
      [](Listener<FlaskPicked>& listener) { listener.Unsubscribe(); });
}
BENCHMARK(BusRaise)->Arg(0)->Arg(4)->Arg(64);

void BusRaiseCallback(benchmark::State& state) {
  using PickedUp = Listener<IngredientPickedUp>;
  RaiseTo<IngredientPickedUp>(
      state, [](PickedUp& listener) { CentralBus::Subscribe(listener.Callback(), 0); },
      [](PickedUp& listener) { CentralBus::Unsubscribe(listener.Callback(), 0); });
}
BENCHMARK(BusRaiseCallback)->Arg(0)->Arg(4)->Arg(64);

// The floor: what any raise must do at least.
void PlainLoop(benchmark::State& state) {
  struct Target {
    Listener<FlaskPicked>* listener;
    Listener<FlaskPicked>::Handler handler;
  };
  std::vector<Listener<FlaskPicked>> listeners(static_cast<size_t>(state.range(0)));
  std::vector<Target> targets;
  for (Listener<FlaskPicked>& listener : listeners)
    targets.push_back(Target{&listener, Listener<FlaskPicked>::Handle()});
  benchmark::DoNotOptimize(targets.data());
  const FlaskPicked event;

  const uint64_t before = Bench::allocationCount;
  for (auto _ : state) {
    FlaskPicked copy = event;
    for (const Target& target : targets)
      (target.listener->*target.handler)(copy);
    benchmark::ClobberMemory();
  }
  CountAllocations(state, before);
}
BENCHMARK(PlainLoop)->Arg(0)->Arg(4)->Arg(64);

}  // namespace
