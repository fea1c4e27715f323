// A raise on the central bus against its floor: a plain loop that copies the event and
// makes as many indirect member calls on the copy, in the same binary. The floor calls the
// handler through member pointers the compiler cannot see through; the bus calls it through
// the function it keeps per listener, one indirect call as well. A third side subscribes
// the same handler as a type-erased Callback, the bus's general form.
//
// The game's common case: an event raised from outside any handler, heard by listeners of
// priority 0. "allocs_per_raise" must stay 0.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/events/CentralBus.h"
#include "bench/AllocationCounter.h"
#include "game/Events.h"

namespace {

using Tavik::Events::CentralBus;
using Tavik::Events::FlaskPicked;

class FlaskListener {
 public:
  using Handler = void (FlaskListener::*)(FlaskPicked&);
  static Handler Picked() { return &FlaskListener::OnFlaskPicked; }
  Engine::Callback<FlaskPicked&> Callback() { return {this, Picked()}; }
  void Subscribe() { CentralBus::Subscribe<&FlaskListener::OnFlaskPicked>(*this, 0); }
  void Unsubscribe() { CentralBus::Unsubscribe<&FlaskListener::OnFlaskPicked>(*this); }

 private:
  void OnFlaskPicked(FlaskPicked& event) { benchmark::DoNotOptimize(&event); }
};

void CountAllocations(benchmark::State& state, uint64_t before) {
  const double perRaise = static_cast<double>(Bench::allocationCount - before) /
                          static_cast<double>(state.iterations());
  state.counters["allocs_per_raise"] = perRaise;
  if (perRaise != 0) state.SkipWithError("a raise outside any raise allocated");
}

// Raises to listeners subscribed by `subscribe` and taken off by `unsubscribe`.
template <class Subscribe, class Unsubscribe>
void RaiseTo(benchmark::State& state, Subscribe subscribe, Unsubscribe unsubscribe) {
  std::vector<FlaskListener> listeners(static_cast<size_t>(state.range(0)));
  for (FlaskListener& listener : listeners)
    subscribe(listener);
  const FlaskPicked event;
  CentralBus::Raise(event);  // the bus is made on first use

  const uint64_t before = Bench::allocationCount;
  for (auto _ : state)
    CentralBus::Raise(event);
  CountAllocations(state, before);

  for (FlaskListener& listener : listeners)
    unsubscribe(listener);
}

void BusRaise(benchmark::State& state) {
  RaiseTo(
      state, [](FlaskListener& listener) { listener.Subscribe(); },
      [](FlaskListener& listener) { listener.Unsubscribe(); });
}
BENCHMARK(BusRaise)->Arg(0)->Arg(4)->Arg(64);

void BusRaiseCallback(benchmark::State& state) {
  RaiseTo(
      state, [](FlaskListener& listener) { CentralBus::Subscribe(listener.Callback(), 0); },
      [](FlaskListener& listener) { CentralBus::Unsubscribe(listener.Callback(), 0); });
}
BENCHMARK(BusRaiseCallback)->Arg(0)->Arg(4)->Arg(64);

// The floor: what any raise must do at least.
void PlainLoop(benchmark::State& state) {
  struct Target {
    FlaskListener* listener;
    FlaskListener::Handler handler;
  };
  std::vector<FlaskListener> listeners(static_cast<size_t>(state.range(0)));
  std::vector<Target> targets;
  for (FlaskListener& listener : listeners)
    targets.push_back(Target{&listener, FlaskListener::Picked()});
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
