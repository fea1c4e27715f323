/*
 * Checks that reversing a gradient builds a new one in which a key at time t sits at 1 - t and the
 * key order is flipped, leaving the source unchanged. Keys are compared first, then the colours
 * evaluated at mirrored times.
 */
#include "base/extensions/GradientExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tavik::Base {
namespace {

using Engine::Color;
using Engine::Gradient;
using Engine::GradientAlphaKey;
using Engine::GradientColorKey;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

TEST(GradientExtensionsTest, ReverseMirrorsEveryKeyAndLeavesTheSourceAlone) {
  Gradient source;
  source.SetKeys(
      {GradientColorKey(kRed, 0.0f), GradientColorKey(kBlue, 0.25f)},
      {GradientAlphaKey(0.2f, 0.1f), GradientAlphaKey(0.6f, 0.5f), GradientAlphaKey(1.0f, 0.8f)});
  const Gradient before = source;

  const Gradient reversed = GradientExtensions::Reverse(source);
  // The times 0 and 0.25 become 1 and 0.75, which floats hold exactly, so plain equality works.
  // The alpha times, such as 1 - 0.8, are rounded and need a tolerant comparison.
  EXPECT_EQ(reversed.ColorKeys(), (std::vector<GradientColorKey>{{kBlue, 0.75f}, {kRed, 1.0f}}));
  // The loop below indexes three keys, so a wrong count has to stop the test here.
  ASSERT_EQ(reversed.AlphaKeys().size(), 3u);
  const std::vector<float> alphas = {1.0f, 0.6f, 0.2f};
  const std::vector<float> times = {0.2f, 0.5f, 0.9f};
  for (size_t i = 0; i < alphas.size(); ++i) {
    EXPECT_EQ(reversed.AlphaKeys()[i].alpha, alphas[i]) << i;
    EXPECT_FLOAT_EQ(reversed.AlphaKeys()[i].time, times[i]) << i;
  }
  EXPECT_EQ(source, before);

  // Read backwards, it is the same gradient.
  for (float t : {0.0f, 0.1f, 0.3f, 0.6f, 0.85f, 1.0f}) {
    const Color forward = source.Evaluate(1.0f - t);
    const Color backward = reversed.Evaluate(t);
    EXPECT_NEAR(backward.r, forward.r, 1e-5f) << t;
    EXPECT_NEAR(backward.b, forward.b, 1e-5f) << t;
    EXPECT_NEAR(backward.a, forward.a, 1e-5f) << t;
  }
}

TEST(GradientExtensionsTest, ReverseGivesTheDefaultModeAndKeepsEmptyListsEmpty) {
  Gradient fixed;
  // The mode is set to something other than Blend, so the result shows that Reverse does not carry
  // it over.
  fixed.SetMode(Engine::GradientMode::Fixed);
  const Gradient reversed = GradientExtensions::Reverse(fixed);
  EXPECT_EQ(reversed.Mode(), Engine::GradientMode::Blend);
  EXPECT_TRUE(reversed.ColorKeys().empty());
  EXPECT_TRUE(reversed.AlphaKeys().empty());
}

}  // namespace
}  // namespace Tavik::Base
