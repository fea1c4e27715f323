/*
 * Checks random picks and shuffles on vectors in the same way as a reference that draws from the
 * generator itself. Helper and reference start from equal seeds, on the shared generator or a
 * supplied one, and must agree in their results and in the number that comes next. Empty lists
 * must leave the generator untouched, and vectors of bool, which store packed bits, must behave
 * like other lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/extensions/ListExtensions.h"
#include "tests/base/extensions/DrawTrace.h"

#include "tests/support/TestWorld.h"

namespace {

using Engine::Random;
using Engine::SeededRandom;
using Tavik::Base::ListExtensions;
using Testing::ExpectedShuffle;
using Testing::ExpectSameTrace;
using Testing::TraceShared;
using Testing::TraceSupplied;

class ListExtensionsTest : public Testing::BareWorld {};

TEST_F(ListExtensionsTest, GetRandomPicksWithOneDrawFromTheRangeZeroToCount) {
  const std::vector<std::string> words = {"a", "b", "c", "d"};
  ExpectSameTrace(TraceShared(21, 40, [&] { return ListExtensions::GetRandom(words); }),
                  TraceShared(21, 40, [&] { return words[Random::Range(0, 4)]; }));
  ExpectSameTrace(
      TraceSupplied(21, 40,
                    [&](SeededRandom& r) {
                      // The flag and the word are returned as a pair, so one trace checks both the
                      // success report and the chosen element.
                      std::string word;
                      const bool found = ListExtensions::TryGetRandom(words, r, word);
                      return std::pair(found, word);
                    }),
      TraceSupplied(21, 40, [&](SeededRandom& r) { return std::pair(true, words[r.Next(0, 4)]); }));
}

TEST_F(ListExtensionsTest, EmptyListsGiveTheDefaultValueWithoutDrawing) {
  const std::vector<int*> none;
  ExpectSameTrace(TraceShared(22, 2,
                              [&] {
                                int other = 0;
                                // The pointer starts at a real object, so a null result proves
                                // that the helper wrote the default value.
                                int* pointer = &other;
                                const bool found = ListExtensions::TryGetRandom(none, pointer);
                                return std::pair(found, pointer);
                              }),
                  TraceShared(22, 2, [] { return std::pair<bool, int*>(false, nullptr); }));
  // The default for int is 0. The reference takes its generator without using it, so a draw on the
  // empty list would show up in the closing number.
  ExpectSameTrace(
      TraceSupplied(
          22, 2, [](SeededRandom& r) { return ListExtensions::GetRandom(std::vector<int>(), r); }),
      TraceSupplied(22, 2, [](SeededRandom&) { return 0; }));
}

TEST_F(ListExtensionsTest, ShuffleDrawsOncePerPositionFromTheFront) {
  const std::vector<char> start = {'a', 'b', 'c', 'd', 'e'};
  ExpectSameTrace(TraceShared(23, 10,
                              [&] {
                                // Shuffle works in place, so each call gets a fresh copy; start
                                // has to stay unchanged for the reference as well.
                                std::vector<char> items = start;
                                ListExtensions::Shuffle(items);
                                return items;
                              }),
                  TraceShared(23, 10, [&] {
                    return ExpectedShuffle(start, [](int i, int n) { return Random::Range(i, n); });
                  }));
  ExpectSameTrace(TraceSupplied(23, 10,
                                [&](SeededRandom& r) {
                                  std::vector<char> items = start;
                                  ListExtensions::Shuffle(items, r);
                                  return items;
                                }),
                  TraceSupplied(23, 10, [&](SeededRandom& r) {
                    return ExpectedShuffle(start, [&r](int i, int n) { return r.Next(i, n); });
                  }));
}

TEST_F(ListExtensionsTest, BitPackedBoolListsShuffleAndPickLikeAnyOther) {
  // A vector of bool hands out proxy objects instead of bool references, so swapping through a
  // plain reference would not compile for it. The same flags held as char give ExpectedShuffle an
  // ordinary list to work on.
  const std::vector<char> start = {1, 0, 0, 1, 1, 0, 0};
  ExpectSameTrace(TraceSupplied(24, 10,
                                [&](SeededRandom& r) {
                                  std::vector<bool> flags(start.begin(), start.end());
                                  ListExtensions::Shuffle(flags, r);
                                  // Converting back to char gives this trace the same result type
                                  // as the reference, which ExpectSameTrace needs in order to
                                  // deduce a single type for both.
                                  return std::vector<char>(flags.begin(), flags.end());
                                }),
                  TraceSupplied(24, 10, [&](SeededRandom& r) {
                    return ExpectedShuffle(start, [&r](int i, int n) { return r.Next(i, n); });
                  }));
  const std::vector<bool> flags(start.begin(), start.end());
  // Comparing with 0 turns the char into a bool to match what the helper returns. The seven flags
  // make the range 0 to 7, with 7 excluded.
  ExpectSameTrace(
      TraceSupplied(25, 20, [&](SeededRandom& r) { return ListExtensions::GetRandom(flags, r); }),
      TraceSupplied(25, 20, [&](SeededRandom& r) { return start[r.Next(0, 7)] != 0; }));
}

}  // namespace
