/*
 * Checks the projection of 3D bounds onto the xz and xy planes, with the corner at the minimum and
 * the size taken as maximum minus minimum.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/extensions/BoundsExtensions.h"

namespace {

using Engine::Bounds;
using Engine::Rect;
using Tavik::Base::BoundsExtensions;

struct FootprintCase {
  const char* description;
  Bounds bounds;
  Rect xz, xy;
};

TEST(BoundsExtensionsTest, FootprintsRunFromMinToMaxOnTheirTwoAxes) {
  // In the first case centre (1, 5, 2) and extents (1, 1, 3) give z from -1 to 5, hence y -1 and
  // height 6 in xz.
  const std::vector<FootprintCase> cases = {
      {"off centre", {{1, 5, 2}, {1, 1, 3}}, {0, -1, 2, 6}, {0, 4, 2, 2}},
      {"flat in y", {{0, 0, 0}, {2, 0, 1}}, {-2, -1, 4, 2}, {-2, 0, 4, 0}},
      {"a point", {{3, 4, 5}, {0, 0, 0}}, {3, 5, 0, 0}, {3, 4, 0, 0}},
  };
  for (const FootprintCase& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(BoundsExtensions::RectXZ(c.bounds), c.xz);
    EXPECT_EQ(BoundsExtensions::RectXY(c.bounds), c.xy);
  }
}

TEST(BoundsExtensionsTest, FootprintSizeIsMaxMinusMinNotTwiceTheExtents) {
  // Far from the origin min and max are rounded, and their difference is not 2 * extents.
  const Bounds far{{1.0e7f, 0, 0}, {0.3f, 0, 0}};
  const Rect footprint = BoundsExtensions::RectXZ(far);
  EXPECT_EQ(footprint.width, far.Max().x - far.Min().x);
  // Floats near 1e7 are 1 apart, so adding or subtracting 0.3 is lost and the width is 0, not 0.6.
  EXPECT_NE(footprint.width, 2 * far.extents.x);
  EXPECT_EQ(footprint.XMax(), far.Max().x);
}

}  // namespace
