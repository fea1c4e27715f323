/*
 * Checks the shared generator behind Random and the self-contained SeededRandom by drawing many
 * values and testing their bounds, mean, and the set of integers seen. Each test fixes its seed
 * first, so its draws are the same on each run and the statistical limits cannot fail now and
 * then. Random keeps one state for all callers, which InitState resets, while each SeededRandom
 * carries its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SeededRandom.h"

#include "tests/support/TestWorld.h"

namespace {

using Engine::Random;
using Engine::SeededRandom;

// The mean of 20000 uniform draws has a standard deviation of about 0.289 / sqrt(20000) = 0.002,
// so the tolerance of 0.01 used below is about five of them.
constexpr int kDraws = 20000;

struct IntRangeCase {
  int32_t min, max;
  std::set<int32_t> values;  // every value drawn, and only those
};

class RandomTest : public Testing::BareWorld {};
class SeededRandomTest : public Testing::BareWorld {};

TEST_F(RandomTest, ValueIsUniformInZeroToOneWithBothEnds) {
  Random::InitState(1);
  double sum = 0;
  // Each starts at the opposite end, so the first draw replaces both.
  float low = 1, high = 0;
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
  // The chance that 20000 uniform draws all miss the lowest thousandth is about e^-20, so a
  // failure here or on the next line points to a generator that does not reach its ends.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEndsInEitherOrder) {
  Random::InitState(2);
  for (int i = 0; i < kDraws; ++i) {
    const float forward = Random::Range(2.0f, 5.0f), backward = Random::Range(5.0f, 2.0f);
    ASSERT_TRUE(forward >= 2.0f && forward <= 5.0f) << forward;
    ASSERT_TRUE(backward >= 2.0f && backward <= 5.0f) << backward;
  }
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, AtTheTopOfTheGeneratorFloatRangeGivesItsMaxAndNoMore) {
  // With this seed the first draw is the generator's largest value: Value() is 1.
  constexpr uint64_t kTopSeed = 19333426;
  Random::InitState(kTopSeed);
  EXPECT_EQ(Random::Value(), 1.0f);
  // Ends whose difference rounds up, so that min + (max - min) overshoots max.
  const float min = -82.9911575f, max = 65.9206696f;
  // Seeds again so that Range() gets the top draw itself and not the one after it.
  Random::InitState(kTopSeed);
  EXPECT_EQ(Random::Range(min, max), max);
  Random::InitState(kTopSeed);
  const float backward = Random::Range(max, min);
  EXPECT_TRUE(backward >= min && backward <= max) << backward;
}

TEST_F(RandomTest, IntRangeExcludesItsMaxAndGivesMinWhenTheRangeIsEmpty) {
  const std::vector<IntRangeCase> cases = {
      {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {7, 8, {7}}, {5, 5, {5}}, {5, 2, {5}}};
  Random::InitState(3);
  for (const IntRangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i)
      seen.insert(Random::Range(c.min, c.max));
    // Equality checks both directions: no value outside the set was drawn, and none inside it was
    // missed in 1000 draws.
    EXPECT_EQ(seen, c.values);
  }
  // The width of this range is 2^32 - 1, more than an int32_t can hold, so it covers overflow in
  // the computation of the span.
  const int32_t lowest = std::numeric_limits<int32_t>::min();
  const int32_t highest = std::numeric_limits<int32_t>::max();
  for (int i = 0; i < 1000; ++i)
    ASSERT_LT(Random::Range(lowest, highest), highest);
}

// Alternates float and integer draws, 16 in all, so a seed has to reproduce both kinds in their
// mixed order. Integers below 1000 are exact as floats, so comparing them loses nothing.
std::vector<float> Draws() {
  std::vector<float> draws;
  for (int i = 0; i < 8; ++i) {
    draws.push_back(Random::Value());
    draws.push_back(static_cast<float>(Random::Range(0, 1000)));
  }
  return draws;
}

TEST_F(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random::InitState(42);
  const std::vector<float> first = Draws();
  Random::InitState(42);
  EXPECT_EQ(Draws(), first);
  Random::InitState(43);
  EXPECT_NE(Draws(), first);
}

TEST_F(SeededRandomTest, NextDoubleIsUniformFromZeroUpToButNotIncludingOne) {
  SeededRandom random(7);
  double sum = 0;
  for (int i = 0; i < kDraws; ++i) {
    const double v = random.NextDouble();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    sum += v;
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

TEST_F(SeededRandomTest, NextExcludesItsMaxAndRefusesAReversedRange) {
  const std::vector<IntRangeCase> cases = {{0, 3, {0, 1, 2}}, {-5, -3, {-5, -4}}, {4, 4, {4}}};
  SeededRandom random(8);
  for (const IntRangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Next(" << c.min << ", " << c.max << ")");
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i)
      seen.insert(random.Next(c.min, c.max));
    EXPECT_EQ(seen, c.values);
  }
  // Unlike Random::Range(5, 2), which gives 5, a reversed range is an error here; an equal pair
  // such as (4, 4) still gives its min.
  EXPECT_THROW(random.Next(3, 2), std::out_of_range);
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = random.Next();
    ASSERT_TRUE(v >= 0 && v < std::numeric_limits<int32_t>::max()) << v;
  }
}

TEST_F(SeededRandomTest, TheSameSeedGivesTheSameSequenceWhateverTheSharedGeneratorDoes) {
  SeededRandom a(99), b(99), c(100);
  std::vector<int32_t> fromA, fromB, fromC;
  for (int i = 0; i < 16; ++i) {
    fromA.push_back(a.Next(0, 1 << 30));
    // Advances the shared generator between the draws of a and b. If either drew from it, their
    // sequences would part.
    Random::Value();
    fromB.push_back(b.Next(0, 1 << 30));
    fromC.push_back(c.Next(0, 1 << 30));
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
}

}  // namespace
