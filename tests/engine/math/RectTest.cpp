/*
 * Checks a rectangle stored as a lower corner and a size, where the size may be negative and is
 * never normalised. Contains is half-open, holding the lower edges but not the upper ones, and
 * Overlaps needs a shared area, so touching edges do not count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Rect.h"

namespace {

using Engine::Rect;
using Engine::Vector2;

TEST(RectTest, MaximaAndCentreFollowTheLowerCornerAndSize) {
  // A negative height puts YMax below YMin: 2 + -6 = -4. The centre is still the corner plus half
  // the size: 2 - 3 = -1.
  const Rect r{1, 2, 4, -6};
  EXPECT_EQ(r.XMin(), 1);
  EXPECT_EQ(r.YMin(), 2);
  EXPECT_EQ(r.XMax(), 5);
  EXPECT_EQ(r.YMax(), -4);
  EXPECT_EQ(r.Size(), Vector2(4, -6));
  EXPECT_EQ(r.Center(), Vector2(3, -1));
}

TEST(RectTest, MinMaxRectSpansTheTwoCorners) {
  // The size is the second corner minus the first: 3 - -1 = 4 and 7 - 2 = 5.
  EXPECT_EQ(Rect::MinMaxRect(-1, 2, 3, 7), (Rect{-1, 2, 4, 5}));
  // Corners given the wrong way round make a negative size rather than being swapped.
  EXPECT_EQ(Rect::MinMaxRect(3, 7, -1, 2), (Rect{3, 7, -4, -5}));
}

struct ContainsCase {
  const char* description;
  Rect rect;
  Vector2 point;
  bool contained;
};

TEST(RectTest, ContainsHoldsTheLowerEdgesButNotTheUpperOnes) {
  // Covers 0 <= x < 2 and 0 <= y < 1. With half-open ranges, a point on the edge shared by two
  // adjoining rectangles belongs to just one of them.
  const Rect r{0, 0, 2, 1};
  const std::vector<ContainsCase> cases = {
      {"inside", r, {1, 0.5f}, true},
      {"lower corner", r, {0, 0}, true},
      {"on the right edge", r, {2, 0.5f}, false},
      {"on the top edge", r, {1, 1}, false},
      {"left of it", r, {-0.01f, 0.5f}, false},
      {"below it", r, {1, -0.01f}, false},
      {"negative width holds nothing", Rect{2, 0, -2, 1}, {1, 0.5f}, false},
      {"empty rectangle holds not even its corner", Rect{1, 1, 0, 0}, {1, 1}, false},
  };
  for (const ContainsCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.rect.Contains(c.point), c.contained);
  }
}

struct OverlapCase {
  const char* description;
  Rect other;
  bool overlaps;
};

TEST(RectTest, OverlapsNeedsSharedAreaAndIsSymmetric) {
  const Rect r{0, 0, 2, 2};
  const std::vector<OverlapCase> cases = {
      {"crossing a corner", {1, 1, 2, 2}, true},
      {"inside it", {0.5f, 0.5f, 1, 1}, true},
      {"around it", {-1, -1, 4, 4}, true},
      {"touching the right edge", {2, 0, 1, 2}, false},
      {"touching the top edge", {0, 2, 2, 1}, false},
      {"beside it, overlapping in x only", {0.5f, 3, 1, 1}, false},
      {"far away", {10, 10, 1, 1}, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
    // Asked the other way round as well, since the answer must not depend on which rectangle is
    // asked.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
  }
}

}  // namespace
