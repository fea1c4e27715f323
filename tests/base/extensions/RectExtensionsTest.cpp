/*
 * Checks clamping a point into a rectangle, growing or shrinking a rectangle on all sides, and
 * moving it, including rectangles whose size is or becomes negative.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/extensions/RectExtensions.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Tavik::Base::RectExtensions;

struct ClampCase {
  const char* description;
  Rect rect;
  Vector2 position, clamped;
};

TEST(RectExtensionsTest, ClampBringsEachCoordinateIntoTheRectangle) {
  const Rect r{0, 0, 4, 2};
  // With width -2 the x limits are 0 and -2: x = 1 is not below 0 but exceeds -2, so it becomes
  // -2, while x = -1 is below 0 and becomes 0.
  const std::vector<ClampCase> cases = {
      {"inside", r, {1, 1}, {1, 1}},
      {"below both minima", r, {-3, -1}, {0, 0}},
      {"above both maxima", r, {9, 5}, {4, 2}},
      {"left of it, above it", r, {-1, 3}, {0, 2}},
      {"on the maxima", r, {4, 2}, {4, 2}},
      // A negative width puts the maximum below the minimum: not below the minimum means
      // above the maximum.
      {"negative width, right of x", Rect{0, 0, -2, 2}, {1, 1}, {-2, 1}},
      {"negative width, left of x", Rect{0, 0, -2, 2}, {-1, 1}, {0, 1}},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(RectExtensions::Clamp(c.rect, c.position), c.clamped);
  }
}

struct ExpandCase {
  float amount;
  Rect expanded;
};

TEST(RectExtensionsTest, ExpandMovesEverySideOutAndANegativeAmountCanInvertIt) {
  const Rect r{1, 2, 4, 2};
  // Amount -2 moves the corner from (1, 2) to (3, 4) and takes 4 off both sizes, so height 2
  // becomes -2 and is not held at zero.
  const std::vector<ExpandCase> cases = {
      {1, {0, 1, 6, 4}},
      {0, r},
      {-1, {2, 3, 2, 0}},
      {-2, {3, 4, 0, -2}},
  };
  for (const ExpandCase& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(RectExtensions::Expand(r, c.amount), c.expanded);
  }
}

TEST(RectExtensionsTest, TranslateMovesTheCornerAndKeepsTheSize) {
  EXPECT_EQ(RectExtensions::Translate(Rect{1, 2, 3, 4}, {-1, 0.5f}), (Rect{0, 2.5f, 3, 4}));
}

}  // namespace
