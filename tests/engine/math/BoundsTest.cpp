/*
 * Checks an axis-aligned box held as a centre and half-size extents: how its corners and size
 * follow from that pair, how it grows, and which points and boxes count as inside or touching.
 * Boundaries are closed, so a point on the surface is contained and two boxes that share only a
 * face intersect. The table-driven tests name the failing row through SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Bounds.h"

namespace {

using Engine::Bounds;
using Engine::Vector3;

TEST(BoundsTest, MinAndMaxLieOneExtentEitherSideOfTheCentre) {
  const Bounds b{{1, 5, 2}, {1, 1, 3}};
  EXPECT_EQ(b.Min(), Vector3(0, 4, -1));
  EXPECT_EQ(b.Max(), Vector3(2, 6, 5));
  EXPECT_EQ(b.Size(), Vector3(2, 2, 6));
}

TEST(BoundsTest, SetMinMaxAndSetSizeKeepCentreAndExtentsConsistent) {
  Bounds b;
  // Centre is the midpoint and extents half the difference: on x, (-1 + 3) / 2 = 1 and (3 - -1) /
  // 2 = 2. Equal corners on z give an extent of 0, which is a legal flat box.
  b.SetMinMax({-1, 0, 2}, {3, 4, 2});
  EXPECT_EQ(b, (Bounds{{1, 2, 2}, {2, 2, 0}}));
  // The size is halved into extents and the centre stays put: 6 becomes 3.
  b.SetSize({6, 0, 2});
  EXPECT_EQ(b, (Bounds{{1, 2, 2}, {3, 0, 1}}));
}

struct EncapsulateCase {
  const char* description;
  Vector3 point;
  Vector3 min, max;
};

TEST(BoundsTest, EncapsulatePointMovesOnlyTheSidesItLiesBeyond) {
  const std::vector<EncapsulateCase> cases = {
      {"inside: unchanged", {0.5f, 0, 0}, {-1, -1, -1}, {1, 1, 1}},
      {"on the surface: unchanged", {1, 1, -1}, {-1, -1, -1}, {1, 1, 1}},
      {"beyond max x", {3, 0, 0}, {-1, -1, -1}, {3, 1, 1}},
      {"beyond min y and max z", {0, -4, 2}, {-1, -4, -1}, {1, 1, 2}},
  };
  for (const EncapsulateCase& c : cases) {
    SCOPED_TRACE(c.description);
    // Encapsulate changes the box, so each row starts from a new one.
    Bounds b{{0, 0, 0}, {1, 1, 1}};
    b.Encapsulate(c.point);
    EXPECT_EQ(b.Min(), c.min);
    EXPECT_EQ(b.Max(), c.max);
  }
}

TEST(BoundsTest, EncapsulateBoundsTakesTheUnionOfBothBoxes) {
  Bounds b{{0, 0, 0}, {1, 1, 1}};
  // This box spans 2..4 on x, apart from the first, and lies within it on y and z. Only max x
  // moves, and the gap from 1 to 2 is covered too.
  b.Encapsulate(Bounds{{3, 0, 0}, {1, 0.5f, 0.5f}});
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.Max(), Vector3(4, 1, 1));
}

TEST(BoundsTest, ExpandGrowsTheSizeByTheAmount) {
  Bounds b{{1, 1, 1}, {1, 1, 1}};
  // The amount is added to the full size, so an extent gains half of it: 1 + 2 / 2 = 2.
  b.Expand(2);
  EXPECT_EQ(b, (Bounds{{1, 1, 1}, {2, 2, 2}}));
  // Each axis has its own amount, and a negative one shrinks: 2 - 2 / 2 = 1 on x, 2 + 4 / 2 = 4 on
  // z.
  b.Expand({-2, 0, 4});
  EXPECT_EQ(b, (Bounds{{1, 1, 1}, {1, 2, 4}}));
}

struct PointCase {
  const char* description;
  Vector3 point;
  bool contained;
};

TEST(BoundsTest, ContainsIncludesTheSurface) {
  const Bounds b{{0, 0, 0}, {1, 2, 3}};
  const std::vector<PointCase> cases = {
      {"centre", {0, 0, 0}, true},
      {"min corner", {-1, -2, -3}, true},
      {"max corner", {1, 2, 3}, true},
      {"just beyond max x", {1.001f, 0, 0}, false},
      {"just below min z", {0, 0, -3.001f}, false},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(b.Contains(c.point), c.contained);
  }
}

struct IntersectCase {
  const char* description;
  Bounds other;
  bool intersects;
};

TEST(BoundsTest, IntersectsCountsTouchingBoxesAndIsSymmetric) {
  // Touching means the centre distance equals the sum of the extents: 2 = 1 + 1 still intersects,
  // 2.5 does not.
  const Bounds b{{0, 0, 0}, {1, 1, 1}};
  const std::vector<IntersectCase> cases = {
      {"overlapping", {{1.5f, 0, 0}, {1, 1, 1}}, true},
      {"inside", {{0, 0, 0}, {0.1f, 0.1f, 0.1f}}, true},
      {"touching a face", {{2, 0, 0}, {1, 1, 1}}, true},
      {"apart along x", {{2.5f, 0, 0}, {1, 1, 1}}, false},
      {"overlapping in x and y, apart in z", {{0, 0, 3}, {1, 1, 1}}, false},
  };
  for (const IntersectCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(b.Intersects(c.other), c.intersects);
    EXPECT_EQ(c.other.Intersects(b), c.intersects);
  }
}

}  // namespace
