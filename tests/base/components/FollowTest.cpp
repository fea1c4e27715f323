/*
 * Tests a recorder that keeps a limited number of positions and answers where a point lies a given
 * distance back along the path. Record feeds positions in order, and ExpectAnswers compares the
 * interpolated answers within a small tolerance. Distances count from the newest position; those
 * outside the path held are clamped to its nearest end.
 */
#include "base/components/Follow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/BaseTypes.h"
#include "base/components/DebugAndFollowTypes.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::Vector3;

struct Ask {
  float distance;
  Vector3 expected;
};

class FollowTest : public Testing::TestWorld {
 protected:
  FollowTest() : follow(Create("Follower").AddComponent<Follow>()) {}

  void Record(const std::vector<Vector3>& points) {
    for (const Vector3& point : points)
      follow.AddPosition(point);
  }
  void ExpectAnswers(const std::vector<Ask>& asks) {
    for (const Ask& ask : asks) {
      SCOPED_TRACE(ask.distance);
      const Vector3 at = follow.GetPositionFromEnd(ask.distance);
      EXPECT_NEAR(at.x, ask.expected.x, 1e-5f);
      EXPECT_NEAR(at.y, ask.expected.y, 1e-5f);
      EXPECT_NEAR(at.z, ask.expected.z, 1e-5f);
    }
  }
  static std::vector<Vector3> AlongX(int from, int to) {
    std::vector<Vector3> points;
    for (int x = from; x <= to; ++x)
      points.emplace_back(static_cast<float>(x), 0, 0);
    return points;
  }

  Follow& follow;
};

TEST_F(FollowTest, AnswersPointsAlongTheRecordedPathClampedToItsEnds) {
  // The path is 3 + 4 = 7 long. Going back 5 uses up the 4 of the last segment and 1 of the first,
  // which gives (2, 0, 0).
  Record({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
  ExpectAnswers({{2, {3, 2, 0}},
                 {4, {3, 0, 0}},
                 {5, {2, 0, 0}},
                 {7, {0, 0, 0}},
                 {10, {0, 0, 0}},
                 {0, {3, 4, 0}},
                 {-1, {3, 4, 0}}});
}

TEST_F(FollowTest, PathWithoutLengthAnswersItsOnlyPosition) {
  const Vector3 spot(1, 2, 3);
  for (int count : {1, 4}) {
    SCOPED_TRACE(count);
    follow.Reset();
    // The parentheses make a vector of count equal points. Four of them form segments of length
    // zero, which interpolation must not divide by.
    Record(std::vector<Vector3>(count, spot));
    ExpectAnswers({{0, spot}, {0.5f, spot}, {100, spot}});
  }
}

TEST_F(FollowTest, FullRingKeepsTheLatestPointsAndClampsToTheOldestHeld) {
  follow.SetCapacity(3);
  Record(AlongX(0, 4));  // holds x = 2, 3, 4 at path lengths 2, 3, 4
  // Going back 1.5 from x = 4 gives 2.5. Going back 3 would reach x = 1, which has been
  // overwritten, so the answer stays at the oldest point held, x = 2.
  ExpectAnswers(
      {{0, {4, 0, 0}}, {1.5f, {2.5f, 0, 0}}, {2, {2, 0, 0}}, {3, {2, 0, 0}}, {50, {2, 0, 0}}});

  follow.Reset();
  Record(AlongX(0, 9));  // wrapped more than once: holds x = 7, 8, 9
  ExpectAnswers({{0.25f, {8.75f, 0, 0}}, {2, {7, 0, 0}}, {9, {7, 0, 0}}});

  follow.Reset();
  Record(std::vector<Vector3>(5, Vector3(1, 1, 1)));  // wrapped, every point at length 0
  ExpectAnswers({{0, {1, 1, 1}}, {1, {1, 1, 1}}});
}

TEST_F(FollowTest, ResetStartsThePathAnew) {
  Record(AlongX(0, 5));
  follow.Reset();
  // Nothing to stand on yet: the origin.
  ExpectAnswers({{0, {0, 0, 0}}, {1, {0, 0, 0}}});
  // The new path starts far from the old one, so a leftover point or length would show in the
  // answers.
  Record({{10, 0, 0}, {12, 0, 0}});
  ExpectAnswers({{1, {11, 0, 0}}, {5, {10, 0, 0}}});
  EXPECT_EQ(follow.Capacity(), Follow::kRingLength);
}

TEST_F(FollowTest, NothingRecordedAnswersTheOrigin) {
  EXPECT_EQ(follow.GetPositionFromEnd(3), Vector3(0, 0, 0));
}

TEST_F(FollowTest, CapacityOutsideTheRingIsRefusedAndANewOneStartsAnew) {
  for (int32_t bad : {0, -1, Follow::kRingLength + 1}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(follow.SetCapacity(bad), std::out_of_range);
  }
  // A refused capacity must leave the old one in force.
  EXPECT_EQ(follow.Capacity(), Follow::kRingLength);

  Record(AlongX(0, 3));
  follow.SetCapacity(Follow::kRingLength);  // unchanged: the path stays
  ExpectAnswers({{3, {0, 0, 0}}});

  follow.SetCapacity(1);
  EXPECT_EQ(follow.Capacity(), 1);
  ExpectAnswers({{1, {0, 0, 0}}});  // nothing held any more
  // With room for one point just the newest is held, so each distance answers x = 6.
  Record(AlongX(4, 6));
  ExpectAnswers({{0, {6, 0, 0}}, {1, {6, 0, 0}}});

  follow.SetCapacity(Follow::kRingLength);
  // The expected 1008.5 is half a unit behind the last x, 1009, so the ring holds 1000 points. Of
  // the 1010 recorded the first ten are gone, and x = 10 is the oldest.
  Record(AlongX(0, Follow::kRingLength + 9));  // exactly the ring's length held after wrapping
  ExpectAnswers({{0.5f, {1008.5f, 0, 0}}, {5000, {10, 0, 0}}});
}

TEST_F(FollowTest, ContentCanPlaceOne) {
  RegisterBaseTypes();
  RegisterDebugAndFollowTypes();
  Engine::SceneObject& object =
      FromJson(R"({"name": "Trail", "components": [{"type": "Follow"}]})");
  ASSERT_NE(object.GetComponent<Follow>(), nullptr);
  EXPECT_EQ(object.GetComponent<Follow>()->Capacity(), Follow::kRingLength);
}

}  // namespace
}  // namespace Tavik::Base
