/*
 * Tests numerical calculus on animation curves: the slope at a point, integrals, a sampled
 * derivative curve, and the time span of the keys. Small curves with known answers, such as x² and
 * |x|, supply the expected values, and the tolerances leave room for the error of finite float
 * steps. Operations that take their span from the keys need at least one key, which the last test
 * checks.
 */
#include "base/extensions/AnimationCurveExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

// y = x² on 0..1: a Hermite span from (0, 0) with slope 0 to (1, 1) with slope 2.
AnimationCurve Square() {
  return AnimationCurve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, 2)});
}

// y = |x| on -1..1, with its kink at 0 where float steps are fine.
AnimationCurve Vee() {
  // The middle key arrives with slope -1 and leaves with slope 1, which makes the kink.
  return AnimationCurve({Keyframe(-1, 1, -1, -1), Keyframe(0, 0, -1, 1), Keyframe(1, 1, 1, 1)});
}

std::vector<float> TimesOf(const AnimationCurve& curve) {
  std::vector<float> times;
  for (const Keyframe& key : curve.Keys())
    times.push_back(key.time);
  return times;
}

TEST(AnimationCurveExtensionsTest, DifferentiateTakesTheSlopeWithinTheGivenSpan) {
  struct Case {
    std::string name;
    AnimationCurve curve;
    float x, xMin, xMax, expected, tolerance;
  };
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
  // A difference quotient between points kept inside xMin..xMax accounts for the kink rows: around
  // 0 it gives (h - h) / 2h = 0, to the right (h - 0) / h = 1, to the left (0 - h) / h = -1. For
  // the empty span 0 is expected, not the NaN of 0 / 0.
  const std::vector<Case> cases = {
      {"constant", AnimationCurve::Constant(0, 1, 3), 0.5f, 0, 1, 0, 0},
      {"constant at an end", AnimationCurve::Constant(0, 1, 3), 1, 0, 1, 0, 0},
      {"line at its start (one-sided)", line, 0, 0, 1, 2, 1e-3f},
      {"line inside", line, 0.3f, 0, 1, 2, 0.1f},
      {"line at its end (one-sided)", line, 1, 0, 1, 2, 0.1f},
      {"kink, both sides", Vee(), 0, -1, 1, 0, 1e-3f},
      {"kink, right side only", Vee(), 0, 0, 1, 1, 1e-3f},
      {"kink, left side only", Vee(), 0, -1, 0, -1, 1e-3f},
      {"an empty span is flat", line, 0.5f, 0.5f, 0.5f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(c.curve, c.x, c.xMin, c.xMax), c.expected,
                c.tolerance);
  }
}

TEST(AnimationCurveExtensionsTest, DifferentiateKeepsToTheKeyTimesByDefault) {
  // At the last key the quotient looks only backwards, so it finds the left side's slope.
  EXPECT_NEAR(AnimationCurveExtensions::Differentiate(
                  AnimationCurve({Keyframe(-1, 1, -1, -1), Keyframe(0, 0, -1, -1)}), 0),
              -1, 1e-3f);
  EXPECT_NEAR(AnimationCurveExtensions::Differentiate(Vee(), 0), 0, 1e-3f);
  // A lone key has no span at all.
  EXPECT_EQ(AnimationCurveExtensions::Differentiate(AnimationCurve({Keyframe(2, 5)}), 2), 0);
}

TEST(AnimationCurveExtensionsTest, IntegrateAddsTrapezoids) {
  struct Case {
    std::string name;
    AnimationCurve curve;
    float xStart, xEnd;
    int sliceCount;
    float expected;
  };
  // On x², one slice gives (0 + 1) / 2 = 0.5; two give 0.5 * (0 + 0.25) / 2 + 0.5 * (0.25 + 1) / 2
  // = 0.0625 + 0.3125 = 0.375. With 100 slices the surplus over 1/3 is (1/100)² / 12 times 2, the
  // growth in slope, or 1/60000.
  const std::vector<Case> cases = {
      {"constant over the defaults", AnimationCurve::Constant(0, 1, 3), 0, 1, 100, 3},
      {"one slice is one trapezoid", Square(), 0, 1, 1, 0.5f},
      {"two slices", Square(), 0, 1, 2, 0.375f},
      {"many slices close in", Square(), 0, 1, 100, 1.0f / 3.0f + 1.0f / 60000.0f},
      {"a shifted span", AnimationCurve::Linear(0, 0, 4, 4), 1, 3, 4, 4},
      {"backwards is negative", AnimationCurve::Linear(0, 0, 4, 4), 3, 1, 4, -4},
      {"outside the keys the ends hold", AnimationCurve::Constant(0, 1, 2), -1, 2, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(AnimationCurveExtensions::Integrate(c.curve, c.xStart, c.xEnd, c.sliceCount),
                c.expected, 1e-5f);
  }
  EXPECT_NEAR(AnimationCurveExtensions::Integrate(AnimationCurve::Constant(0, 1, 3)), 3, 1e-5f);
  // Zero slices don't throw; the result is just not a finite number, so a caller who needs one
  // must pass at least one slice.
  EXPECT_FALSE(std::isfinite(AnimationCurveExtensions::Integrate(Square(), 0, 1, 0)));
}

TEST(AnimationCurveExtensionsTest, DerivativeSamplesFromZeroUpToJustBelowOne) {
  const AnimationCurve derivative =
      AnimationCurveExtensions::Derivative(AnimationCurve::Linear(0, 0, 1, 2), 4, 0);
  // Four samples lie at i / 4, so the end at 1 is left out. With a final argument of 0 the samples
  // are all kept, even though they lie on a nearly flat line.
  EXPECT_EQ(TimesOf(derivative), (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
  for (const Keyframe& key : derivative.Keys())
    EXPECT_NEAR(key.value, 2, 0.25f) << key.time;

  EXPECT_EQ(
      AnimationCurveExtensions::Derivative(AnimationCurve::Linear(0, 0, 1, 2), 100, 0).Length(),
      100);
  EXPECT_EQ(AnimationCurveExtensions::Derivative(AnimationCurve::Linear(0, 0, 1, 2), 0, 0).Length(),
            0);
}

TEST(AnimationCurveExtensionsTest, DerivativeFollowsTheSlopeWithSmoothedTangents) {
  // The slope of x² is 2x.
  const AnimationCurve derivative = AnimationCurveExtensions::Derivative(Square(), 10, 0);
  ASSERT_EQ(derivative.Length(), 10);
  AnimationCurve smoothed = derivative;
  for (int i = 0; i < derivative.Length(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(derivative[i].value, 2 * derivative[i].time, 0.25f);
    smoothed.SmoothTangents(i, 0);
  }
  // Smoothing again changes nothing: the tangents were smoothed already.
  EXPECT_EQ(smoothed, derivative);
  // Key 4 sits at 0.4. The derivative 2x itself climbs at 2, so that is the tangent expected
  // there; at 0.45, between keys 4 and 5, the value should be near 0.9.
  EXPECT_NEAR(derivative[4].outTangent, 2, 0.5f);
  EXPECT_NEAR(derivative.Evaluate(0.45f), 0.9f, 0.25f);
}

TEST(AnimationCurveExtensionsTest, DerivativeOfAConstantCollapsesToItsEnds) {
  const AnimationCurve derivative =
      AnimationCurveExtensions::Derivative(AnimationCurve::Constant(0, 1, 3));
  // With the default arguments, the samples in between add nothing to a flat line and are dropped.
  // The last one sits at 0.99, not 1, as it would with 100 samples.
  EXPECT_EQ(derivative.Keys(), (std::vector<Keyframe>{Keyframe(0, 0), Keyframe(0.99f, 0)}));
}

TEST(AnimationCurveExtensionsTest, KeyTimesAndTheirSpan) {
  struct Case {
    std::string name;
    AnimationCurve curve;
    float min, max, duration;
  };
  // The first row lists its keys out of order, yet the earliest time is 0.5 and the span 2 - 0.5 =
  // 1.5.
  const std::vector<Case> cases = {
      {"two keys", AnimationCurve({Keyframe(2, 0), Keyframe(0.5f, 0)}), 0.5f, 2, 1.5f},
      {"one key", AnimationCurve({Keyframe(3, 1)}), 3, 3, 0},
      {"three keys", AnimationCurve({Keyframe(-1, 0), Keyframe(0, 0), Keyframe(4, 0)}), -1, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnimationCurveExtensions::GetMinTime(c.curve), c.min);
    EXPECT_EQ(AnimationCurveExtensions::GetMaxTime(c.curve), c.max);
    EXPECT_EQ(AnimationCurveExtensions::GetDuration(c.curve), c.duration);
  }
}

TEST(AnimationCurveExtensionsTest, OperationsThatReadKeysRejectACurveWithout) {
  const AnimationCurve empty;
  // These take their span from the keys. Differentiate is called here without ends; given them, as
  // below, it needs no key.
  const std::vector<std::function<void()>> calls = {
      [&] { AnimationCurveExtensions::Differentiate(empty, 0.5f); },
      [&] { AnimationCurveExtensions::Derivative(empty); },
      [&] { AnimationCurveExtensions::GetDuration(empty); },
      [&] { AnimationCurveExtensions::GetMinTime(empty); },
      [&] { AnimationCurveExtensions::GetMaxTime(empty); },
  };
  for (size_t i = 0; i < calls.size(); ++i)
    EXPECT_THROW(calls[i](), std::out_of_range) << i;
  // With explicit ends and no keys the curve is simply 0.
  EXPECT_EQ(AnimationCurveExtensions::Differentiate(empty, 0.5f, 0, 1), 0);
  // The default ends of Integrate don't depend on the keys, so it works on an empty curve.
  EXPECT_EQ(AnimationCurveExtensions::Integrate(empty), 0);
}

}  // namespace
