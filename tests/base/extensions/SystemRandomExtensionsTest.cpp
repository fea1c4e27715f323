/*
 * Checks the random helpers that draw from a SeededRandom supplied by the caller. The first test
 * traces each helper and a hand-written rule from equal seeds and compares the results, so a
 * changed formula or an extra draw makes the two drift apart. The second runs the helpers in turn
 * on one generator and looks at ranges and at how often each outcome comes up.
 */
#include <gtest/gtest.h>

#include "base/extensions/SystemRandomExtensions.h"
#include "tests/base/extensions/DrawTrace.h"

namespace {

using Engine::SeededRandom;
using Tavik::Base::SystemRandomExtensions;
using Testing::ExpectSameTrace;
using Testing::TraceSupplied;

// Each operation next to the rule it must follow on one NextDouble.
TEST(SystemRandomExtensionsTest, EveryOperationFollowsItsRuleOnExactlyOneDraw) {
  ExpectSameTrace(
      TraceSupplied(31, 200, [](SeededRandom& r) { return SystemRandomExtensions::NextFloat(r); }),
      TraceSupplied(31, 200, [](SeededRandom& r) { return static_cast<float>(r.NextDouble()); }));
  ExpectSameTrace(TraceSupplied(32, 200,
                                [](SeededRandom& r) {
                                  return SystemRandomExtensions::NextFloat(r, -2.0f, 6.0f);
                                }),
                  TraceSupplied(32, 200, [](SeededRandom& r) {
                    // The span is 6 - (-2) = 8, so a draw of 0.25 gives 8 * 0.25 - 2 = 0.
                    return 8.0f * static_cast<float>(r.NextDouble()) - 2.0f;
                  }));
  // The comparison is strict, so a draw of exactly 0.5 gives +1; NextBool splits at the same point
  // and gives true for it.
  ExpectSameTrace(
      TraceSupplied(33, 200, [](SeededRandom& r) { return SystemRandomExtensions::NextSign(r); }),
      TraceSupplied(33, 200, [](SeededRandom& r) { return r.NextDouble() < 0.5 ? -1.0f : 1.0f; }));
  ExpectSameTrace(
      TraceSupplied(34, 200,
                    [](SeededRandom& r) { return SystemRandomExtensions::NextSignAsInt(r); }),
      TraceSupplied(34, 200, [](SeededRandom& r) { return r.NextDouble() < 0.5 ? -1 : 1; }));
  ExpectSameTrace(
      TraceSupplied(35, 200, [](SeededRandom& r) { return SystemRandomExtensions::NextBool(r); }),
      TraceSupplied(35, 200, [](SeededRandom& r) { return r.NextDouble() >= 0.5; }));
}

TEST(SystemRandomExtensionsTest, ResultsStayInTheirRangesAndBothOutcomesOccur) {
  SeededRandom r(36);
  int negative = 0, truths = 0;
  for (int i = 0; i < 400; ++i) {
    const float unit = SystemRandomExtensions::NextFloat(r);
    // 1 is allowed because a double just below 1 can round up to 1.0f when it is narrowed to
    // float.
    EXPECT_TRUE(unit >= 0.0f && unit <= 1.0f) << unit;
    const float ranged = SystemRandomExtensions::NextFloat(r, 3.0f, 4.0f);
    EXPECT_TRUE(ranged >= 3.0f && ranged <= 4.0f) << ranged;
    negative += SystemRandomExtensions::NextSignAsInt(r) < 0;
    truths += SystemRandomExtensions::NextBool(r);
  }
  // About 200 of 400 fair draws are expected, and the fixed seed makes the counts repeatable.
  EXPECT_GT(negative, 100);
  EXPECT_LT(negative, 300);
  EXPECT_GT(truths, 100);
  EXPECT_LT(truths, 300);
}

}  // namespace
