/*
 * Checks the geometry of carrying something past the cauldron: first the test of a segment against
 * a rectangle, then the paths built around it. A path is a list of points to go to, without the
 * starting point, and its legs join them in order.
 */
#include "game/autoplay/CarryPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Rect;
using Engine::Vector2;

const Rect kCauldron = Rect::MinMaxRect(0, 0, 10, 10);

struct CrossCase {
  const char* name;
  Vector2 a, b;
  bool crosses;
};

TEST(CarryPathTest, ASegmentCrossesARectangleWhenAnyPartOfItIsInsideOrOnTheEdge) {
  // The corner cases are close calls. From (-5, 5) to (5, -5) the line meets the rectangle only at
  // (0, 0), which counts. From (-5, 6) to (4, 15) it is at y = 11 when x = 0, one above the corner
  // (0, 10), which doesn't.
  const std::vector<CrossCase> cases = {
      {"through the middle", {5, -5}, {5, 15}, true},
      {"diagonally through", {-5, -5}, {15, 15}, true},
      {"ending inside", {-5, 5}, {5, 5}, true},
      {"starting inside", {5, 5}, {50, 50}, true},
      {"touching a corner", {-5, 5}, {5, -5}, true},
      {"beside it", {-1, -5}, {-1, 15}, false},
      {"above it", {-5, 11}, {15, 11}, false},
      {"short of it", {5, -5}, {5, -1}, false},
      {"passing a corner", {-5, 6}, {4, 15}, false},
      {"a point outside", {20, 20}, {20, 20}, false},
  };
  for (const CrossCase& c : cases) {
    EXPECT_EQ(CarryPath::Crosses(c.a, c.b, kCauldron), c.crosses) << c.name;
    // The direction of travel must not change the answer.
    EXPECT_EQ(CarryPath::Crosses(c.b, c.a, kCauldron), c.crosses) << c.name << ", reversed";
  }
}

TEST(CarryPathTest, AClearLineIsTakenStraight) {
  // The line runs at x = -5, left of the cauldron, so one leg of 20 + 5 = 25 is enough.
  const CarryPath path({-5, -5}, {-5, 20}, kCauldron);
  ASSERT_EQ(path.Count(), 1);
  EXPECT_EQ(path.Point(0), Vector2(-5, 20));
  EXPECT_FLOAT_EQ(path.Length(), 25);
}

struct AroundCase {
  const char* name;
  Vector2 from;
  float side;  // the x the path goes up along
};

TEST(CarryPathTest, ABlockedLineGoesAroundTheNearerSideAndComesInFromAbove) {
  const Vector2 over{5, 14};
  // From (2, -6) the left edge is 2 away and the right one 8, so the path is (0, -6), (0, 14), (5,
  // 14), with legs of 2, 20 and 5. From the middle both sides are 5 away, and the right one is
  // taken.
  for (const AroundCase& c :
       {AroundCase{"from below left", {2, -6}, 0}, AroundCase{"from below right", {8, -6}, 10},
        AroundCase{"from below the middle", {5, -6}, 10}}) {
    SCOPED_TRACE(c.name);
    const CarryPath path(c.from, over, kCauldron);
    ASSERT_EQ(path.Count(), 3);
    EXPECT_EQ(path.Point(0), Vector2(c.side, c.from.y));
    EXPECT_EQ(path.Point(1), Vector2(c.side, over.y));
    EXPECT_EQ(path.Point(2), over);
    // No leg goes into the rectangle: at most along its edge.
    const Rect inside = Rect::MinMaxRect(0.01f, 0.01f, 9.99f, 9.99f);
    Vector2 start = c.from;
    float length = 0;
    for (int i = 0; i < path.Count(); ++i) {
      // Tested against the shrunken rectangle because Crosses() counts a touch, and the leg
      // upwards lies on the cauldron's edge.
      EXPECT_FALSE(CarryPath::Crosses(start, path.Point(i), inside)) << "leg " << i;
      EXPECT_FLOAT_EQ(path.LegLength(i), glm::length(path.Point(i) - start));
      length += path.LegLength(i);
      // Each leg begins where the one before ended.
      start = path.Point(i);
    }
    EXPECT_FLOAT_EQ(path.Length(), length);
  }
}

}  // namespace
