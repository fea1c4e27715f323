#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"

namespace Testing {

// What a run of random operations gave, and the next number the generator yields after
// it. Two runs from the same seed with equal traces drew the same numbers in the same
// order: one extra or missing draw anywhere shifts every later result and `after`.
template <class R>
struct DrawTrace {
  std::vector<R> results;
  double after = 0;
};

template <class R>
void ExpectSameTrace(const DrawTrace<R>& actual, const DrawTrace<R>& expected) {
  EXPECT_EQ(actual.results, expected.results);
  EXPECT_EQ(actual.after, expected.after) << "a different number of draws";
}

// Calls op() `count` times on the shared generator seeded with `seed`.
template <class Op>
auto TraceShared(uint64_t seed, int count, Op op) {
  Engine::Random::InitState(seed);
  DrawTrace<decltype(op())> trace;
  for (int i = 0; i < count; ++i)
    trace.results.push_back(op());
  trace.after = Engine::Random::Value();
  return trace;
}

// Calls op(random) `count` times on a supplied generator seeded with `seed`.
template <class Op>
auto TraceSupplied(uint64_t seed, int count, Op op) {
  Engine::SeededRandom random(seed);
  DrawTrace<decltype(op(random))> trace;
  for (int i = 0; i < count; ++i)
    trace.results.push_back(op(random));
  trace.after = random.NextDouble();
  return trace;
}

// The shuffle both generators must reproduce: position i swaps with a j drawn from (i, n),
// for every i including the last.
template <class Draw>
std::vector<char> ExpectedShuffle(std::vector<char> items, Draw draw) {
  const int n = static_cast<int>(items.size());
  for (int i = 0; i < n; ++i)
    std::swap(items[i], items[draw(i, n)]);
  return items;
}

}  // namespace Testing
