/*
 * Tests paths that move an object through waypoints, first as a component loaded from JSON and
 * stepped frame by frame, then as bare geometry. In the component tests the path starts when its
 * object wakes or the component is enabled, and its completion event calls back into a recorder on
 * the same object, which notes the frame and then disables the path. The geometry tests build a
 * path directly and evaluate it at fractions of its length, with no world or clock involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/WaypointPath.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::SceneObject;
using Engine::Time;
using Engine::TweenPath;
using Engine::Vector3;
using Engine::WaypointPath;

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  return glm::length(a - b) <= tolerance;
}

// What a path's completion event reaches, bound in content. Stop disables the path the way
// a game does once its walker has arrived.
class PathArrivals : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  std::vector<int64_t> frames;
  void Arrived() { frames.push_back(Time::FrameCount()); }
  // Runs from inside the path's own completion event, so the component must bear being disabled
  // while it is still reporting.
  void Stop() { GetSceneObject().GetComponent<TweenPath>()->SetEnabled(false); }
  static void Reflect(Engine::ClassBuilder<PathArrivals>& c) {
    c.Method("Arrived", &PathArrivals::Arrived).Method("Stop", &PathArrivals::Stop);
  }
};

class TweenPathTest : public Testing::TestWorld {
 protected:
  // The types have to be registered before any content is loaded, because the JSON names both
  // components and the two recorder methods as strings.
  TweenPathTest() {
    Engine::RegisterTweenTypes();
    Engine::RegisterClass<PathArrivals>();
  }

  // Content for an object named "Walker" at `position` with a path and an arrival recorder;
  // `path` is where the walker will be in its tree.
  static std::string WalkerJson(const std::string& pathFields, const std::string& path = "Walker",
                                const std::string& position = "[0, 0, 0]") {
    // pathFields is pasted between two commas, so it must hold at least one field and no trailing
    // comma. Arrived is listed before Stop, so the frame is recorded before the path is disabled.
    return R"({"name": "Walker", "position": )" + position + R"(,
      "components": [
        {"type": "TweenPath", )" +
           pathFields + R"(,
         "onComplete": [{"target": ")" +
           path + R"(", "call": "PathArrivals.Arrived"},
                        {"target": ")" +
           path + R"(", "call": "PathArrivals.Stop"}]},
        {"type": "PathArrivals"}],
      "children": [{"name": "Customer", "position": [0, 1, 0]}]})";
  }
  SceneObject& Walker(const std::string& pathFields) { return FromJson(WalkerJson(pathFields)); }
};

// The legs are 3 and 4 long. At 60 frames a second, 30 frames cover 3.5: the whole first leg and
// 0.5 of the second, hence (3, 0.5, 0).
TEST_F(TweenPathTest, ContentPathPlaysWhenItWakesAndReportsItsArrival) {
  SceneObject& walker =
      Walker(R"("waypoints": [[3, 0, 0], [3, 4, 0]], "duration": 1, "ease": "Linear",
                                 "pathType": "Linear", "space": "World")");
  const Engine::Transform& t = walker.GetTransform();
  auto& path = *walker.GetComponent<TweenPath>();
  EXPECT_TRUE(path.IsPlaying());
  Step(30);  // half of the length 7: 3.5 along
  EXPECT_TRUE(Near(t.Position(), {3, 0.5f, 0}));
  EXPECT_TRUE(Near(t.Find("Customer")->Position(), {3, 1.5f, 0}));  // carried along
  Step(30);
  EXPECT_EQ(t.Position(), Vector3(3, 4, 0));
  EXPECT_EQ(walker.GetComponent<PathArrivals>()->frames, (std::vector<int64_t>{60}));
  EXPECT_FALSE(path.IsPlaying());
  EXPECT_FALSE(path.Enabled());  // the arrival handler stopped it
}

// Each completed run disables the path through Stop, so the later SetEnabled(true) calls are real
// changes of state. Runs started at frames 0, 70 and 155 arrive 60 frames later, at 60, 130 and
// 215.
TEST_F(TweenPathTest, EveryEnablePlaysFromTheStartAndADisabledPathStopsWhereItIs) {
  SceneObject& walker = Walker(R"("waypoints": [[2, 0, 0]], "duration": 1, "ease": "Linear")");
  const Engine::Transform& t = walker.GetTransform();
  auto& path = *walker.GetComponent<TweenPath>();
  const auto& arrivals = walker.GetComponent<PathArrivals>()->frames;
  Step(70);

  path.SetEnabled(true);  // frame 70
  // The walker stood at (2, 0, 0) after its first run. Enabling puts it back at the original start
  // at once, before any frame is stepped.
  EXPECT_EQ(t.Position(), Vector3(0, 0, 0));
  Step(30);
  EXPECT_TRUE(Near(t.Position(), {1, 0, 0}));
  Step(30);
  EXPECT_EQ(arrivals, (std::vector<int64_t>{60, 130}));

  path.SetEnabled(true);
  Step(15);
  // Cut off after 15 of 60 frames, the walker is at 2 * 0.25 = 0.5 and must stay there. Had this
  // run gone on, it would have arrived at frame 190.
  path.SetEnabled(false);
  Step(10);
  EXPECT_TRUE(Near(t.Position(), {0.5f, 0, 0}));
  path.SetEnabled(true);  // frame 155: from the start again, the cut-off run never arrives
  EXPECT_EQ(t.Position(), Vector3(0, 0, 0));
  Step(100);
  EXPECT_EQ(arrivals, (std::vector<int64_t>{60, 130, 215}));
}

struct SpaceCase {
  const char* space;
  Vector3 endLocal, endWorld;
};

// The parent sits at x = 10 with scale 2. The world point (0, 0, 2) is therefore local ((0 - 10) /
// 2, 0, 2 / 2) = (-5, 0, 1), while the local point (0, 0, 2) is world (10, 0, 4).
TEST_F(TweenPathTest, WaypointsAreWorldPositionsOrLocalOnes) {
  const std::vector<SpaceCase> cases = {
      {"World", {-5, 0, 1}, {0, 0, 2}},
      {"Self", {0, 0, 2}, {10, 0, 4}},
  };
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.space);
    // The walker wakes in place, under a moved and scaled parent.
    SceneObject& parent = FromJson(
        R"({"name": "Parent", "position": [10, 0, 0], "scale": [2, 2, 2],
        "children": [)" +
        WalkerJson(std::string(R"("waypoints": [[0, 0, 2]], "duration": 0.5, "space": ")") +
                       c.space + "\"",
                   "Parent/Walker") +
        "]}");
    SceneObject& walker = parent.GetTransform().GetChild(0).GetSceneObject();
    EXPECT_EQ(walker.GetTransform().Position(), Vector3(10, 0, 0));
    Step(30);
    EXPECT_TRUE(Near(walker.GetTransform().LocalPosition(), c.endLocal));
    EXPECT_TRUE(Near(walker.GetTransform().Position(), c.endWorld));
  }
}

struct PointCase {
  float fraction;
  Vector3 expected;
};

// Fractions are of the length, not of the number of points: 0.5 of length 4 is 2 along, which is
// the first leg of 1 plus 1 of the second, so (1, 1, 0).
TEST(WaypointPathTest, StraightPathIsWalkedAtASteadySpeed) {
  WaypointPath path;
  path.Build({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, false);  // a repeated point adds nothing
  EXPECT_FLOAT_EQ(path.Length(), 4.0f);
  const std::vector<PointCase> cases = {
      {0.0f, {0, 0, 0}}, {0.125f, {0.5f, 0, 0}}, {0.25f, {1, 0, 0}}, {0.5f, {1, 1, 0}},
      {1.0f, {1, 3, 0}}, {-0.2f, {0, 0, 0}},     {1.3f, {1, 3, 0}},  // overshooting eases hold at
                                                                     // the ends
  };
  for (const PointCase& c : cases)
    EXPECT_TRUE(Near(path.Evaluate(c.fraction), c.expected)) << c.fraction;
}

TEST(WaypointPathTest, SmoothPathRunsThroughEveryWaypoint) {
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  WaypointPath path;
  path.Build(points, true);
  EXPECT_GT(path.Length(),
            3.0f * std::sqrt(2.0f) + 0.01f);  // rounder, so longer, than the polyline
  EXPECT_EQ(path.Evaluate(0.0f), points.front());
  EXPECT_EQ(path.Evaluate(1.0f), points.back());
  // The fraction at which a waypoint is passed isn't known, so the path is sampled in 4000 steps
  // of about 0.001 each and the nearest sample has to come within 0.002.
  for (const Vector3& waypoint : points) {
    float closest = 1e9f;
    for (int i = 0; i <= 4000; ++i)
      closest = std::min(closest, glm::length(path.Evaluate(i / 4000.0f) - waypoint));
    EXPECT_LT(closest, 2e-3f) << waypoint.x;
  }
  WaypointPath straight;
  // The legs are 1 and 2 long, so half the length is x = 1.5, whereas half way by point count
  // would be the waypoint at x = 1. The tolerance is wider because the speed along a curve is only
  // approximately even.
  straight.Build({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, true);
  EXPECT_TRUE(Near(straight.Evaluate(0.5f), {1.5f, 0, 0}, 2e-2f));
}

// With no length to divide, a single point is returned for a fraction as it is, and a path without
// points gives the origin.
TEST(WaypointPathTest, PathsOfFewPointsStayPut) {
  WaypointPath single, empty;
  single.Build({{1, 2, 3}}, true);
  empty.Build({}, false);
  EXPECT_EQ(single.Evaluate(0.5f), Vector3(1, 2, 3));
  EXPECT_EQ(empty.Evaluate(0.5f), Vector3(0, 0, 0));
  EXPECT_EQ(single.Length(), 0.0f);
}

}  // namespace
