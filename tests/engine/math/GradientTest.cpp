/*
 * Checks a gradient that keeps separate lists of colour and alpha keys and combines them when
 * evaluated at a time. Blend mode interpolates between the neighbouring keys, while Fixed mode
 * takes the first key at or after the time. Outside the range of the keys the nearest end key
 * holds. The setters sort what they are given and throw on a time that is not finite, before any
 * stored key changes.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Blended channels carry rounding error, so they are compared within 1e-6 and not exactly.
void ExpectColorNear(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

Gradient RedToBlue(GradientMode mode) {
  Gradient gradient;
  // Colour and alpha keys at different times, so the two are read on their own.
  gradient.SetKeys(
      {GradientColorKey(kRed, 0.2f), GradientColorKey(kBlue, 0.6f)},
      {GradientAlphaKey(0.0f, 0.0f), GradientAlphaKey(0.5f, 0.5f), GradientAlphaKey(1.0f, 1.0f)});
  gradient.SetMode(mode);
  return gradient;
}

// Blend at 0.3 is (0.3 - 0.2) / (0.6 - 0.2) = 0.25 of the way from red to blue, giving {0.75, 0,
// 0.25}, with alpha 0.3 from the keys at 0 and 0.5. Fixed at 0.3 takes the next keys whole: blue
// from 0.6 and alpha 0.5 from 0.5.
TEST(GradientTest, EvaluatesColourAndAlphaFromTheirOwnKeys) {
  struct Case {
    GradientMode mode;
    float time;
    Color expected;
  };
  const std::vector<Case> cases = {
      {GradientMode::Blend, -1.0f, {1, 0, 0, 0}},  // clamped to 0
      {GradientMode::Blend, 0.0f, {1, 0, 0, 0}},   // before the first colour key
      {GradientMode::Blend, 0.2f, {1, 0, 0, 0.2f}},
      {GradientMode::Blend, 0.3f, {0.75f, 0, 0.25f, 0.3f}},
      {GradientMode::Blend, 0.5f, {0.25f, 0, 0.75f, 0.5f}},
      {GradientMode::Blend, 0.6f, {0, 0, 1, 0.6f}},
      {GradientMode::Blend, 0.75f, {0, 0, 1, 0.75f}},  // after the last colour key
      {GradientMode::Blend, 2.0f, {0, 0, 1, 1}},       // clamped to 1
      {GradientMode::Fixed, -1.0f, {1, 0, 0, 0}},
      {GradientMode::Fixed, 0.1f, {1, 0, 0, 0.5f}},  // the keys at or after 0.1
      {GradientMode::Fixed, 0.2f, {1, 0, 0, 0.5f}},  // a key exactly at the time counts
      {GradientMode::Fixed, 0.3f, {0, 0, 1, 0.5f}},
      {GradientMode::Fixed, 0.5f, {0, 0, 1, 0.5f}},
      {GradientMode::Fixed, 0.7f, {0, 0, 1, 1}},  // past the last colour key: the last
      {GradientMode::Fixed, 2.0f, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode == GradientMode::Blend ? "Blend " : "Fixed ") +
                 std::to_string(c.time));
    ExpectColorNear(RedToBlue(c.mode).Evaluate(c.time), c.expected);
  }
}

TEST(GradientTest, MissingKeysReadAsWhiteAndOpaque) {
  Gradient gradient;
  EXPECT_EQ(gradient.Mode(), GradientMode::Blend);
  EXPECT_EQ(gradient.Evaluate(0.4f), Color::White());

  // A key is built as value, then time: alpha 0.25 at time 0.5. Being the only one, it holds at
  // 0.9 as well, and the colour stays white.
  gradient.SetAlphaKeys({GradientAlphaKey(0.25f, 0.5f)});
  EXPECT_EQ(gradient.Evaluate(0.9f), (Color{1, 1, 1, 0.25f}));

  // The alpha of a colour key never shows.
  gradient.SetKeys({GradientColorKey(Color{0.5f, 0.5f, 0.5f, 0.0f}, 0.0f)}, {});
  EXPECT_EQ(gradient.Evaluate(0.9f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST(GradientTest, KeysAreSortedByTime) {
  Gradient gradient;
  gradient.SetKeys({GradientColorKey(kBlue, 1.0f), GradientColorKey(kRed, 0.0f)},
                   {GradientAlphaKey(1.0f, 0.9f), GradientAlphaKey(0.0f, 0.1f)});
  EXPECT_EQ(gradient.ColorKeys(), (std::vector<GradientColorKey>{{kRed, 0.0f}, {kBlue, 1.0f}}));
  EXPECT_EQ(gradient.AlphaKeys(), (std::vector<GradientAlphaKey>{{0.0f, 0.1f}, {1.0f, 0.9f}}));
  // The alpha runs from 0 at time 0.1 to 1 at time 0.9, so 0.5 gives (0.5 - 0.1) / 0.8 = 0.5.
  // Unsorted keys would break this search for neighbours.
  ExpectColorNear(gradient.Evaluate(0.5f), Color{0.5f, 0, 0.5f, 0.5f});
}

TEST(GradientTest, KeyTimesThatAreNotFiniteAreRejectedWithoutAChange) {
  const Gradient before = RedToBlue(GradientMode::Blend);
  Gradient gradient = before;
  const float nan = std::nanf("");
  // The colour key is valid and only the alpha time is bad, so both lists must be checked before
  // either is stored. Otherwise the comparison with `before` at the end would fail.
  EXPECT_THROW(gradient.SetKeys({GradientColorKey(kRed, 0.5f)}, {GradientAlphaKey(1, nan)}),
               std::invalid_argument);
  EXPECT_THROW(
      gradient.SetColorKeys({GradientColorKey(kRed, std::numeric_limits<float>::infinity())}),
      std::invalid_argument);
  EXPECT_THROW(gradient.SetAlphaKeys({GradientAlphaKey(1, nan)}), std::invalid_argument);
  EXPECT_EQ(gradient, before);
}

}  // namespace
}  // namespace Engine
