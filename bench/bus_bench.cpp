#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "base/events/CentralBus.h"
#include "game/Events.h"

// Every heap allocation of this program is counted, so the benchmark can show that a raise
// made when no raise is running allocates nothing. Single-threaded, so a plain counter does.
// Kept out of line: once inlined into callers, g++ takes the malloc/free pairs below for a
// mismatch with new/delete and warns.
namespace {
size_t allocationCount = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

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

  const size_t before = allocationCount;
  for (auto _ : state) {
    CentralBus::Raise(event);
  }
  const double allocationsPerRaise =
      static_cast<double>(allocationCount - before) / static_cast<double>(state.iterations());

  for (FlaskListener& listener : listeners) {
    CentralBus::Unsubscribe(listener.Handler(), 0);
  }
  state.counters["allocs_per_raise"] = allocationsPerRaise;
  if (allocationsPerRaise != 0) state.SkipWithError("a raise outside any raise allocated");
}
BENCHMARK(RaiseWithFourListeners);

}  // namespace
