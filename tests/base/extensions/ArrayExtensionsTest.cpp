/*
 * Checks random picks and shuffles on fixed arrays, built-in arrays and spans against reference
 * code that draws from the generator directly. A helper and its reference run from the same seed,
 * through TraceShared for the global Random or TraceSupplied for a SeededRandom passed in, and
 * ExpectSameTrace then compares their results and the number that follows. A helper that returns
 * plausible values but draws too often, too rarely or with other bounds therefore fails. The last
 * test uses no trace: it keeps one generator going and looks at the orders that come out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/extensions/ArrayExtensions.h"
#include "tests/base/extensions/DrawTrace.h"

#include "tests/support/TestWorld.h"

namespace {

using Engine::Random;
using Engine::SeededRandom;
using Tavik::Base::ArrayExtensions;
using Testing::ExpectedShuffle;
using Testing::ExpectSameTrace;
using Testing::TraceShared;
using Testing::TraceSupplied;

class ArrayExtensionsTest : public Testing::BareWorld {};

TEST_F(ArrayExtensionsTest, GetRandomPicksWithOneDrawFromTheRangeZeroToLength) {
  const std::array<int, 5> numbers = {10, 11, 12, 13, 14};
  // Both calls reseed the shared generator and read their closing number before they return, so
  // the order in which the compiler evaluates the two arguments does not matter.
  ExpectSameTrace(TraceShared(3, 40, [&] { return ArrayExtensions::GetRandom(numbers); }),
                  TraceShared(3, 40, [&] { return numbers[Random::Range(0, 5)]; }));
  ExpectSameTrace(
      TraceSupplied(3, 40, [&](SeededRandom& r) { return ArrayExtensions::GetRandom(numbers, r); }),
      TraceSupplied(3, 40, [&](SeededRandom& r) { return numbers[r.Next(0, 5)]; }));
}

TEST_F(ArrayExtensionsTest, ASingleElementIsReturnedButStillCostsADraw) {
  const int one[] = {7};
  // Range(0, 1) can only give 0, so the results are 7 with or without a draw. The reference adds
  // that 0 just to make the draw, and the closing number shows whether the helper made one too.
  ExpectSameTrace(TraceShared(5, 3, [&] { return ArrayExtensions::GetRandom(one); }),
                  TraceShared(5, 3, [] { return 7 + Random::Range(0, 1); }));
  ExpectSameTrace(
      TraceSupplied(5, 3, [&](SeededRandom& r) { return ArrayExtensions::GetRandom(one, r); }),
      TraceSupplied(5, 3, [](SeededRandom& r) { return 7 + r.Next(0, 1); }));
}

TEST_F(ArrayExtensionsTest, EmptyArraysGiveTheDefaultValueWithoutDrawing) {
  const std::array<std::string, 0> none{};
  // A null pointer with length 0 is a valid empty span, so the helper has to test the length
  // before it touches the data.
  int* const* noPointers = nullptr;
  const std::span<int* const> emptyView(noPointers, 0);
  ExpectSameTrace(TraceShared(8, 2,
                              [&] {
                                // The text starts non-empty to show that a failed pick overwrites
                                // the output with the default value instead of leaving it alone.
                                std::string text = "old";
                                const bool found = ArrayExtensions::TryGetRandom(none, text);
                                return std::pair(found, text);
                              }),
                  TraceShared(8, 2, [] { return std::pair(false, std::string()); }));
  // The reference ignores its generator, so its closing number is the very first one of seed 8. A
  // single draw by the helper would shift that.
  ExpectSameTrace(
      TraceSupplied(8, 2,
                    [&](SeededRandom& r) {
                      int other = 0;
                      int* pointer = &other;
                      const bool found = ArrayExtensions::TryGetRandom(emptyView, r, pointer);
                      return std::pair(found, pointer);
                    }),
      TraceSupplied(8, 2, [](SeededRandom&) { return std::pair<bool, int*>(false, nullptr); }));
  EXPECT_EQ(ArrayExtensions::GetRandom(none), "");
}

TEST_F(ArrayExtensionsTest, TryGetRandomReportsAPickFromAFilledArray) {
  std::vector<std::string> backing = {"a", "b", "c"};
  const std::span<std::string> words(backing);
  ExpectSameTrace(TraceSupplied(9, 20,
                                [&](SeededRandom& r) {
                                  std::string word;
                                  const bool found = ArrayExtensions::TryGetRandom(words, r, word);
                                  return std::pair(found, word);
                                }),
                  TraceSupplied(9, 20, [&](SeededRandom& r) {
                    return std::pair(true, backing[r.Next(0, 3)]);
                  }));
}

TEST_F(ArrayExtensionsTest, ShuffleDrawsOncePerPositionFromTheFront) {
  const std::vector<char> start = {'a', 'b', 'c', 'd', 'e', 'f'};
  ExpectSameTrace(TraceShared(11, 10,
                              [&] {
                                // The array is refilled on each call, so every shuffle starts from
                                // the same order and its result depends only on its own draws. The
                                // copy into a vector gives both traces the same result type.
                                std::array<char, 6> items;
                                std::copy(start.begin(), start.end(), items.begin());
                                ArrayExtensions::Shuffle(items);
                                return std::vector<char>(items.begin(), items.end());
                              }),
                  TraceShared(11, 10, [&] {
                    // The upper bound n is exclusive. At the last position, i = 5 of 6, the draw
                    // from (5, 6) can only give 5 and swaps the element with itself, yet it still
                    // uses up a number: six draws a shuffle, sixty in ten runs.
                    return ExpectedShuffle(start, [](int i, int n) { return Random::Range(i, n); });
                  }));
  ExpectSameTrace(TraceSupplied(11, 10,
                                [&](SeededRandom& r) {
                                  char items[] = {'a', 'b', 'c', 'd', 'e', 'f'};
                                  ArrayExtensions::Shuffle(items, r);
                                  return std::vector<char>(std::begin(items), std::end(items));
                                }),
                  TraceSupplied(11, 10, [&](SeededRandom& r) {
                    return ExpectedShuffle(start, [&r](int i, int n) { return r.Next(i, n); });
                  }));
}

TEST_F(ArrayExtensionsTest, ShufflingNothingDrawsNothingAndOneElementDrawsOnce) {
  // One operation shuffles an empty array and then a single element, so the two together must cost
  // exactly the one draw of the reference, whose Next(0, 1) adds 0 to 'x'.
  ExpectSameTrace(
      TraceSupplied(13, 2,
                    [](SeededRandom& r) {
                      std::array<char, 0> none{};
                      ArrayExtensions::Shuffle(none, r);
                      char one[] = {'x'};
                      ArrayExtensions::Shuffle(one, r);
                      return one[0];
                    }),
      TraceSupplied(13, 2, [](SeededRandom& r) { return static_cast<char>('x' + r.Next(0, 1)); }));
}

TEST_F(ArrayExtensionsTest, ShuffleKeepsEveryElementAndReachesEveryOrder) {
  // 3! = 6 orders; 600 seeded shuffles meet each of them.
  SeededRandom random(17);
  std::vector<std::array<int, 3>> seen;
  // The generator lives outside the loop and carries on from run to run. Reseeding it here would
  // repeat one order 600 times; the fixed seed keeps the whole test repeatable.
  for (int run = 0; run < 600; ++run) {
    std::array<int, 3> items = {1, 2, 3};
    ArrayExtensions::Shuffle(items, random);
    // Sorting works on a copy because the shuffled order in items is still needed for the search
    // below.
    std::array<int, 3> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array<int, 3>{1, 2, 3}));
    if (std::find(seen.begin(), seen.end(), items) == seen.end()) seen.push_back(items);
  }
  // Only permutations of 1, 2, 3 get past the assertion and duplicates are not stored, so the size
  // cannot exceed 6, and reaching 6 means that each order came up.
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
