/*
 * Checks a curve made of keys with a time, a value and two tangents: how it evaluates, how edits
 * keep the keys in time order and how tangents are smoothed. The tests build small curves and
 * compare them with values worked out by hand from cubic Hermite spans. Keys given together may
 * share a time, but adding or moving a key cannot put it on a time another key holds. Bad indices
 * and key times throw.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::vector<float> TimesOf(const AnimationCurve& curve) {
  std::vector<float> times;
  for (const Keyframe& key : curve.Keys())
    times.push_back(key.time);
  return times;
}

TEST(AnimationCurveTest, EvaluatesSplinesBetweenKeysAndHoldsTheEndValuesOutside) {
  struct Case {
    std::string name;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Only the left key's out-tangent and the right key's in-tangent shape a span: the
  // other two are set wildly to show they do not count.
  const AnimationCurve bump({Keyframe(0, 0, 100, 1), Keyframe(2, 0, 0, -100)});
  // With flat tangents the span from 0 to 1 follows 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125
  // = 0.15625.
  const AnimationCurve ease({Keyframe(0, 0), Keyframe(1, 1)});
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
  // A step holds the left value up to its right key but not at it: 1 at time 0.99, 3 at time 1.
  // Not-a-number compares false with any time, so its result is pinned as well.
  const std::vector<Case> cases = {
      {"no keys", AnimationCurve(), 0.5f, 0.0f},
      {"one key before", AnimationCurve({Keyframe(1, 4)}), -3.0f, 4.0f},
      {"one key after", AnimationCurve({Keyframe(1, 4)}), 9.0f, 4.0f},
      {"line before the first key", line, -1.0f, 0.0f},
      {"line at the first key", line, 0.0f, 0.0f},
      {"line inside", line, 0.25f, 0.5f},
      {"line at the last key", line, 1.0f, 2.0f},
      {"line after the last key", line, 5.0f, 2.0f},
      {"flat tangents ease in", ease, 0.25f, 0.15625f},
      {"flat tangents meet halfway", ease, 0.5f, 0.5f},
      // h10(0.5) = 0.125, times the span 2, times the tangent 1.
      {"tangents are scaled by the span", bump, 1.0f, 0.25f},
      {"infinite out-tangent steps", AnimationCurve({Keyframe(0, 1, 0, kInfinity), Keyframe(1, 3)}),
       0.99f, 1.0f},
      {"infinite in-tangent steps", AnimationCurve({Keyframe(0, 1), Keyframe(1, 3, -kInfinity, 0)}),
       0.5f, 1.0f},
      {"a step ends at its right key",
       AnimationCurve({Keyframe(0, 1, 0, kInfinity), Keyframe(1, 3)}), 1.0f, 3.0f},
      {"not-a-number time holds the last value", line, std::nanf(""), 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
  }
}

TEST(AnimationCurveTest, KeysAtOneTimeMakeAJumpWithoutDividingByZero) {
  // The two keys at time 1 enclose a span of zero length. Before it the curve rises with slope 1,
  // so time 0.5 gives 0.5.
  const AnimationCurve jump(
      {Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0), Keyframe(1, 5), Keyframe(2, 5)});
  EXPECT_NEAR(jump.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_EQ(jump.Evaluate(1.0f), 5.0f);  // from the jump on, the later key counts
  EXPECT_EQ(jump.Evaluate(1.5f), 5.0f);
}

TEST(AnimationCurveTest, KeysAreSortedByTimeKeepingTheOrderOfEqualTimes) {
  // The keys with values 10 and 11 share time 1 and must keep their given order, since that order
  // decides which value a jump ends on. An unstable sort could swap them.
  AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(1, 10), Keyframe(1, 11)});
  EXPECT_EQ(TimesOf(curve), (std::vector<float>{0, 1, 1, 2}));
  EXPECT_EQ(curve[1].value, 10.0f);
  EXPECT_EQ(curve.GetKey(2).value, 11.0f);
  EXPECT_EQ(curve.Length(), 4);

  curve.SetKeys({Keyframe(3, 0), Keyframe(-1, 0)});
  EXPECT_EQ(TimesOf(curve), (std::vector<float>{-1, 3}));
}

TEST(AnimationCurveTest, AddKeyInsertsInTimeOrderAndRefusesATakenTime) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(2, 2)});
  // The result is the index where the key landed, or -1 when the time is taken; the key already
  // there then keeps its value.
  EXPECT_EQ(curve.AddKey(1, 7), 1);
  EXPECT_EQ(curve.AddKey(Keyframe(-1, 3)), 0);
  EXPECT_EQ(curve.AddKey(5, 1), 4);
  EXPECT_EQ(TimesOf(curve), (std::vector<float>{-1, 0, 1, 2, 5}));

  EXPECT_EQ(curve.AddKey(1, 99), -1);
  EXPECT_EQ(curve.Length(), 5);
  EXPECT_EQ(curve[2].value, 7.0f);
}

TEST(AnimationCurveTest, MoveKeyResortsAndKeepsTheOldTimeWhenTheNewOneIsTaken) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
  // The first key goes to time 3, past the other two, so it ends up last and the call returns 2.
  // An index kept from before a move can therefore mean another key afterwards.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
  EXPECT_EQ(TimesOf(curve), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(curve[2].value, 30.0f);

  // Onto the time of another key: the value and tangents move, the time stays.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 10, 4, 5)), 0);
  EXPECT_EQ(curve[0], Keyframe(1, 10, 4, 5));
  EXPECT_EQ(TimesOf(curve), (std::vector<float>{1, 2, 3}));

  // Onto its own time is a plain replacement.
  EXPECT_EQ(curve.MoveKey(1, Keyframe(2, -2)), 1);
  EXPECT_EQ(curve[1].value, -2.0f);
}

TEST(AnimationCurveTest, RemoveKeyTakesOutThatKey) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
  curve.RemoveKey(1);
  EXPECT_EQ(TimesOf(curve), (std::vector<float>{0, 2}));
}

TEST(AnimationCurveTest, EveryIndexedOperationRejectsAnIndexOutsideTheKeys) {
  struct Case {
    std::string name;
    std::function<void(AnimationCurve&, int)> call;
  };
  const std::vector<Case> cases = {
      {"operator[]", [](AnimationCurve& c, int i) { (void)c[i]; }},
      {"GetKey", [](AnimationCurve& c, int i) { (void)c.GetKey(i); }},
      {"MoveKey", [](AnimationCurve& c, int i) { c.MoveKey(i, Keyframe(9, 9)); }},
      {"RemoveKey", [](AnimationCurve& c, int i) { c.RemoveKey(i); }},
      {"SmoothTangents", [](AnimationCurve& c, int i) { c.SmoothTangents(i, 0); }},
  };
  for (const Case& c : cases) {
    // With two keys the valid indices are 0 and 1, so these are the nearest wrong ones on either
    // side.
    for (int index : {-1, 2}) {
      SCOPED_TRACE(c.name + " " + std::to_string(index));
      AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1)});
      EXPECT_THROW(c.call(curve, index), std::out_of_range);
      EXPECT_EQ(curve.Length(), 2);
    }
    AnimationCurve empty;
    EXPECT_THROW(c.call(empty, 0), std::out_of_range) << c.name;
  }
}

TEST(AnimationCurveTest, KeyTimesThatAreNotFiniteAreRejected) {
  for (float bad : {std::nanf(""), kInfinity, -kInfinity}) {
    SCOPED_TRACE(bad);
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1)});
    const AnimationCurve before = curve;
    EXPECT_THROW(AnimationCurve({Keyframe(bad, 0)}), std::invalid_argument);
    // The good key comes ahead of the bad one, so storing keys before checking them all would show
    // in the comparison with the copy.
    EXPECT_THROW(curve.SetKeys({Keyframe(0, 0), Keyframe(bad, 0)}), std::invalid_argument);
    EXPECT_THROW(curve.AddKey(bad, 0), std::invalid_argument);
    EXPECT_THROW(curve.MoveKey(0, Keyframe(bad, 0)), std::invalid_argument);
    EXPECT_EQ(curve, before);
  }
}

TEST(AnimationCurveTest, SmoothTangentsFollowTheNeighboursAndFlattenWithWeight) {
  struct Case {
    std::string name;
    std::vector<Keyframe> keys;
    int index;
    float weight;
    float expected;
  };
  // The slopes are (2 - 0) / (3 - 0) = 2/3 at the middle key, (4 - 0) / 1 = 4 at the first and (2
  // - 4) / (3 - 1) = -1 at the last. A weight of 0.5 turns the 4 into 2.
  const std::vector<Keyframe> zigzag = {Keyframe(0, 0), Keyframe(1, 4), Keyframe(3, 2)};
  const std::vector<Case> cases = {
      {"inner key: slope from previous to next", zigzag, 1, 0, 2.0f / 3.0f},
      {"first key: slope to the next", zigzag, 0, 0, 4.0f},
      {"last key: slope from the previous", zigzag, 2, 0, -1.0f},
      {"half weight halves it", zigzag, 0, 0.5f, 2.0f},
      {"weight one is flat", zigzag, 1, 1, 0.0f},
      {"a lone key is flat", {Keyframe(1, 5, 3, 3)}, 0, 0, 0.0f},
      {"neighbours at one time give flat", {Keyframe(1, 0), Keyframe(1, 5)}, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationCurve curve(c.keys);
    curve.SmoothTangents(c.index, c.weight);
    EXPECT_FLOAT_EQ(curve[c.index].inTangent, c.expected);
    EXPECT_FLOAT_EQ(curve[c.index].outTangent, c.expected);
  }
}

TEST(AnimationCurveTest, SmoothedLineStaysStraight) {
  AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 2), Keyframe(2, 4)});
  // The keys start with flat tangents, which would give 0.056 at time 0.1 instead of 0.2.
  // Smoothing sets slope 2 throughout, and a span whose tangents equal its own slope is a straight
  // line.
  for (int i = 0; i < curve.Length(); ++i)
    curve.SmoothTangents(i, 0);
  for (float t : {0.1f, 0.5f, 1.3f, 1.9f})
    EXPECT_NEAR(curve.Evaluate(t), 2.0f * t, 1e-5f) << t;
}

TEST(AnimationCurveTest, LinearAndConstantBuildTheirKeys) {
  // The slope (6 - 2) / (3 - 1) = 2 goes on the two inner tangents; the outer ones are 0.
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 3, 6).Keys(),
            (std::vector<Keyframe>{Keyframe(1, 2, 0, 2), Keyframe(3, 6, 2, 0)}));
  // Equal times leave no slope to divide out, so one key with the first value remains.
  EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 6).Keys(), std::vector<Keyframe>{Keyframe(1, 2)});
  const AnimationCurve constant = AnimationCurve::Constant(0, 2, 7);
  EXPECT_EQ(constant.Length(), 2);
  for (float t : {-1.0f, 0.0f, 0.7f, 2.0f, 3.0f})
    EXPECT_EQ(constant.Evaluate(t), 7.0f) << t;
}

}  // namespace
}  // namespace Engine
