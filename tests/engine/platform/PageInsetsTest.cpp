#include "engine/platform/PageInsets.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace Engine {
namespace {

std::array<float, 4> Corners(const Rect& r) {
  return {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
}

TEST(PageInsetsTest, TheSafeAreaIsWhatTheInsetsLeaveOfTheGamesBoxInItsPixels) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    PageInsets insets;
    ScreenFit box;  // where the game is drawn in the drawable's pixels, at 2 a point
    std::array<float, 4> area;
  };
  // A portrait phone of 780 x 1688 pixels drawn whole, and the same with the game in a box
  // between bars; the phone turned, with the game between bars at the sides.
  constexpr ScreenFit kWhole{0, 0, 780, 1688};
  constexpr ScreenFit kBetweenBars{0, 150, 780, 1387};
  constexpr ScreenFit kTurned{624, 0, 439, 780};
  const Case cases[] = {
      {"no insets: all of the box", {}, kWhole, {0, 0, 780, 1688}},
      // A notch of 47 points at the top and a home bar of 34 at the bottom.
      {"notch and home bar", {47, 0, 34, 0}, kWhole, {0, 68, 780, 1688 - 94}},
      {"on the bars: none", {47, 0, 34, 0}, kBetweenBars, {0, 0, 780, 1387}},
      {"into the box", {100, 0, 100, 0}, kBetweenBars, {0, 50, 780, 1337}},
      {"turned: the sides fall on the bars", {0, 47, 21, 47}, kTurned, {0, 42, 439, 780}},
      {"turned, a side into the box", {0, 0, 0, 340}, kTurned, {56, 0, 439, 780}},
      {"insets wider than the screen: empty", {0, 500, 0, 500}, kWhole, {780, 0, 780, 1688}},
      {"not sizes: none", {kNaN, -5, kInf, 0}, kWhole, {0, 0, 780, 1688}},
  };
  for (const Case& c : cases) {
    const int width = c.box.x * 2 + c.box.width;
    const int height = c.box.y * 2 + c.box.height;
    EXPECT_EQ(Corners(c.insets.InGame(c.box, {2, 2}, width, height)), c.area) << c.what;
  }
}

TEST(PageInsetsTest, OutsideABrowserNothingCoversTheWindow) {
  const PageInsets insets = PageInsets::Read();
  EXPECT_EQ((std::array{insets.top, insets.right, insets.bottom, insets.left}),
            (std::array{0.0f, 0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace Engine
