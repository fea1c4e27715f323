/*
 * Checks that mixing keeps red, green and blue of the first colour and takes alpha from the second
 * argument, a colour or a plain number.
 */
#include <gtest/gtest.h>

#include "base/extensions/ColorExtensions.h"

namespace {

using Engine::Color;
using Tavik::Base::ColorExtensions;

TEST(ColorExtensionsTest, MixWithAlphaKeepsTheColourAndTakesOnlyTheAlpha) {
  const Color color{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(ColorExtensions::MixWithAlpha(color, Color{0.9f, 0.8f, 0.7f, 0.6f}),
            (Color{0.1f, 0.2f, 0.3f, 0.6f}));
  EXPECT_EQ(ColorExtensions::MixWithAlpha(color, 0.0f), (Color{0.1f, 0.2f, 0.3f, 0.0f}));
}

}  // namespace
