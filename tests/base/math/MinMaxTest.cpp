/*
 * Pins down the float range type: how its constructors find the ends, how it is moved, widened,
 * sampled and printed, and what empty or not-a-number input does. The pair constructor puts its
 * ends in order, yet an empty list or a large negative Expand leaves min above max. The tests
 * treat such crossed ranges as defined results, so code using the type cannot take min <= max for
 * granted.
 */
#include "base/math/MinMax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Random.h"

#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();
const float kNaN = std::nanf("");

class MinMaxTest : public Testing::BareWorld {};

TEST_F(MinMaxTest, PairConstructorOrdersTheEnds) {
  struct Case {
    float a, b, min, max;
  };
  const std::vector<Case> cases = {{5, 2, 2, 5}, {2, 5, 2, 5}, {3, 3, 3, 3}, {-1, -4, -4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
    EXPECT_EQ(MinMax(c.a, c.b), (MinMax{c.min, c.max}));
  }
  EXPECT_EQ(MinMax(), MinMax(0, 0));
}

TEST_F(MinMaxTest, ListConstructorSpansTheValuesAndSkipsNotANumber) {
  struct Case {
    std::string name;
    std::vector<float> values;
    float min, max;
  };
  // A list with no usable value gives min at the largest float and max at its negative, the same
  // result for an empty list as for one of only not-a-number.
  const std::vector<Case> cases = {
      {"three values", {3, -1, 7}, -1, 7},
      {"one value", {4}, 4, 4},
      {"not-a-number is passed over", {kNaN, 2, kNaN, -2}, -2, 2},
      {"no values", {}, kLargest, -kLargest},
      {"only not-a-number", {kNaN}, kLargest, -kLargest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MinMax range(c.values);
    EXPECT_EQ(range.min, c.min);
    EXPECT_EQ(range.max, c.max);
  }
  // With min above max nothing is contained, not even the ends: kLargest is above max and
  // -kLargest is below min.
  const MinMax empty(std::vector<float>{});
  for (float value : {0.0f, kLargest, -kLargest})
    EXPECT_FALSE(empty.Contains(value)) << value;
}

TEST_F(MinMaxTest, OffsetAndExpandChangeTheRangeAndReturnACopy) {
  MinMax range(0, 10);
  // The amount is the change in total width, so 4 moves each end by 2. Expand and Offset alter the
  // range itself, which is why the later steps continue from the earlier results.
  const MinMax expanded = range.Expand(4);
  EXPECT_EQ(expanded, MinMax(-2, 12));
  EXPECT_EQ(range, MinMax(-2, 12));

  const MinMax offset = range.Offset(3);
  EXPECT_EQ(offset, MinMax(1, 15));
  EXPECT_EQ(range, MinMax(1, 15));

  // Shrinking past zero width leaves the ends crossed.
  range.Expand(-20);
  // From 1 to 15, each end moves inwards by 10: min becomes 11 and max 5, and they are not put
  // back in order.
  EXPECT_EQ(range.min, 11);
  EXPECT_EQ(range.max, 5);
}

TEST_F(MinMaxTest, ScaledValueExtrapolatesAndClampStaysInside) {
  struct Case {
    float part, expected;
  };
  const MinMax range(2, 6);
  // The rule is min + part * (max - min) without a clamp, so 1.5 gives 2 + 1.5 * 4 = 8.
  for (const Case& c : std::vector<Case>{{0, 2}, {0.5f, 4}, {1, 6}, {1.5f, 8}, {-0.5f, 0}}) {
    EXPECT_EQ(range.GetScaledValue(c.part), c.expected) << c.part;
  }

  struct ClampCase {
    float value;
    float clamped;
    bool contained;
  };
  const MinMax tens(0, 10);
  const std::vector<ClampCase> cases = {
      {-1, 0, false}, {0, 0, true}, {5, 5, true}, {10, 10, true}, {11, 10, false},
  };
  for (const ClampCase& c : cases) {
    EXPECT_EQ(tens.Clamp(c.value), c.clamped) << c.value;
    EXPECT_EQ(tens.Contains(c.value), c.contained) << c.value;
  }
  // Not-a-number passes through Clamp unchanged in kind, so a clamped value is inside the range
  // only for real numbers.
  EXPECT_TRUE(std::isnan(tens.Clamp(kNaN)));
  EXPECT_FALSE(tens.Contains(kNaN));
}

TEST_F(MinMaxTest, RandomValuesCoverTheRangeAndStayInIt) {
  Engine::Random::InitState(7);
  const MinMax range(-1, 3);
  // Each starts at the opposite end, so the samples have to pull it across the whole range.
  float low = 3, high = -1;
  for (int i = 0; i < 5000; ++i) {
    const float value = range.GetRandomValue();
    ASSERT_TRUE(range.Contains(value)) << value;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // 5000 samples over a width of 4 lie about 0.0008 apart on average, which makes a gap of 0.01 at
  // either end unlikely.
  EXPECT_LT(low, -0.99f);
  EXPECT_GT(high, 2.99f);
  EXPECT_EQ(MinMax(2, 2).GetRandomValue(), 2.0f);
}

TEST_F(MinMaxTest, ToStringJoinsTheEndsWithADash) {
  EXPECT_EQ(MinMax(0.2f, 0.8f).ToString(), "0.2 - 0.8");
  EXPECT_EQ(MinMax(-1, 10).ToString(), "-1 - 10");
  EXPECT_EQ(MinMax(std::vector<float>{}).ToString(), "3.40282e+38 - -3.40282e+38");
}

}  // namespace
}  // namespace Tavik::Base
