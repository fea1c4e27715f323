#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "base/events/CentralBus.h"
#include "bench/AllocationCounter.h"
#include "game/Events.h"

namespace {

using Tavik::Events::CentralBus;
using Tavik::Events::FlaskPicked;

class FlaskListener {
 public:
  Engine::Callback<FlaskPicked&> Handler() { return {this, &FlaskListener::OnFlaskPicked}; }

 private:
  void OnFlaskPicked(FlaskPicked& event) { benchmark::DoNotOptimize(&event); }
};

// The game's common case: an event raised from outside any handler, heard by a few
// listeners of priority 0.
void RaiseWithFourListeners(benchmark::State& state) {
  FlaskListener listeners[4];
  for (FlaskListener& listener : listeners) {
    CentralBus::Subscribe(listener.Handler(), 0);
  }
  FlaskPicked event;

  const size_t before = Bench::allocationCount;
  for (auto _ : state) {
    CentralBus::Raise(event);
  }
  const double allocationsPerRaise = static_cast<double>(Bench::allocationCount - before) /
                                     static_cast<double>(state.iterations());

  for (FlaskListener& listener : listeners) {
    CentralBus::Unsubscribe(listener.Handler(), 0);
  }
  state.counters["allocs_per_raise"] = allocationsPerRaise;
  if (allocationsPerRaise != 0) state.SkipWithError("a raise outside any raise allocated");
}
BENCHMARK(RaiseWithFourListeners);

}  // namespace
