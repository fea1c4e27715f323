#include "engine/math/LineUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// Flat apart from a peak at 3 and a rise towards it that shows at a tolerance below 1.109
// (the distance of point 2 from the line 0..3).
const std::vector<Vector2> kPeak = {{0, 0}, {1, 0.2f}, {2, 0}, {3, 2}, {4, 0}};

TEST(LineUtilityTest, KeepsTheEndsAndThePointsFartherThanTheTolerance) {
  struct Case {
    std::string name;
    std::vector<Vector2> points;
    float tolerance;
    std::vector<int> kept;
  };
  const std::vector<Case> cases = {
      {"no points", {}, 1, {}},
      {"one point", {{3, 4}}, 1, {0}},
      {"two points", {{0, 0}, {1, 1}}, 100, {0, 1}},
      {"points on a line", {{0, 0}, {1, 1}, {2, 2}, {5, 5}}, 0, {0, 3}},
      {"peak: loose tolerance", kPeak, 3, {0, 4}},
      {"peak: the peak only", kPeak, 1.5f, {0, 3, 4}},
      {"peak: the rise too", kPeak, 0.5f, {0, 2, 3, 4}},
      {"peak: everything", kPeak, 0.1f, {0, 1, 2, 3, 4}},
      {"a point exactly at the tolerance goes", {{0, 0}, {1, 0.5f}, {2, 0}}, 0.5f, {0, 2}},
      {"a negative tolerance keeps everything", {{0, 0}, {1, 0}, {2, 0}}, -1, {0, 1, 2}},
      // Measured to the segment, so a point beyond its end is not on it.
      {"a point beyond the end", {{0, 0}, {6, 0}, {4, 0}}, 1, {0, 1, 2}},
      {"a closed loop keeps its far point", {{0, 0}, {1, 1}, {0, 0}}, 1, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> indices = {42};  // replaced, not appended to
    LineUtility::Simplify(c.points, c.tolerance, indices);
    EXPECT_EQ(indices, c.kept);

    std::vector<Vector2> expected;
    for (int i : c.kept)
      expected.push_back(c.points[static_cast<size_t>(i)]);
    std::vector<Vector2> kept = {{9, 9}};
    LineUtility::Simplify(c.points, c.tolerance, kept);
    EXPECT_EQ(kept, expected);
  }
}

TEST(LineUtilityTest, SimplifiesAListIntoItself) {
  std::vector<Vector2> points = kPeak;
  LineUtility::Simplify(points, 1.5f, points);
  EXPECT_EQ(points, (std::vector<Vector2>{{0, 0}, {3, 2}, {4, 0}}));
}

}  // namespace
}  // namespace Engine
