#include "engine/render/DebugLines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/render/Debug.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

const Color kRed{1, 0, 0, 1};

// Draws a line from (0,0,0) to (index,0,0) on each of its updates while `count` > 0.
struct LineDrawer : Behaviour {
  int count = 0;
  void Update() override {
    for (int i = 0; i < count; ++i)
      Debug::DrawLine(Vector3(0), Vector3(static_cast<float>(i), 0, 0), kRed);
  }
};

class DebugLinesTest : public Testing::TestWorld {
 protected:
  const std::vector<DebugLine>& Lines() { return world.Service<DebugLines>().Lines(); }
  // The x of every line's end, oldest first: enough to tell lines apart.
  std::vector<float> EndXs() {
    std::vector<float> xs;
    for (const DebugLine& line : Lines())
      xs.push_back(line.end.x);
    return xs;
  }
  static void Line(float x, float duration) {
    Debug::DrawLine(Vector3(0), Vector3(x, 0, 0), kRed, duration);
  }
};

TEST_F(DebugLinesTest, KeepsWhatWasDrawnInOrderWithTheDefaults) {
  Debug::DrawLine(Vector3(1, 2, 3), Vector3(4, 5, 6), kRed);
  Debug::DrawLine(Vector3(0), Vector3(7, 0, 0), Color::White(), 2.5f, false);
  ASSERT_EQ(Lines().size(), 2u);
  const DebugLine& first = Lines()[0];
  EXPECT_EQ(first.start, Vector3(1, 2, 3));
  EXPECT_EQ(first.end, Vector3(4, 5, 6));
  EXPECT_EQ(first.color, kRed);
  EXPECT_EQ(first.duration, 0.0f);
  EXPECT_TRUE(first.depthTest);
  const DebugLine& second = Lines()[1];
  EXPECT_EQ(second.color, Color::White());
  EXPECT_EQ(second.duration, 2.5f);
  EXPECT_FALSE(second.depthTest);
}

TEST_F(DebugLinesTest, SingleFrameLineIsThereAfterItsFrameAndGoneAfterTheNext) {
  struct Case {
    const char* name;
    bool duringFrame;  // drawn in an update, or between frames (then it belongs to the next)
  };
  LineDrawer& drawer = Create("Drawer").AddComponent<LineDrawer>();
  for (const Case& c : {Case{"during a frame", true}, Case{"between frames", false}}) {
    SCOPED_TRACE(c.name);
    if (c.duringFrame) {
      drawer.count = 1;
    } else {
      Line(0, 0);
    }
    Step();
    drawer.count = 0;
    EXPECT_EQ(Lines().size(), 1u);
    Step();
    EXPECT_TRUE(Lines().empty());
  }
}

TEST_F(DebugLinesTest, LongerLinesStayForTheirScaledTimeAndTheRestKeepTheirOrder) {
  Line(1, 0.5f);
  Line(2, 0);
  Line(3, 1.0f);
  Step();
  EXPECT_EQ(EndXs(), (std::vector<float>{1, 2, 3}));
  Step();
  EXPECT_EQ(EndXs(), (std::vector<float>{1, 3}));
  StepFor(0.4);
  EXPECT_EQ(EndXs(), (std::vector<float>{1, 3}));
  StepFor(0.2);
  EXPECT_EQ(EndXs(), std::vector<float>{3});

  // At half speed the last line's remaining 0.37 s of game time take 0.73 s.
  Time::SetTimeScale(0.5f);
  StepFor(0.7);
  EXPECT_EQ(EndXs(), std::vector<float>{3});
  StepFor(0.2);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugLinesTest, LineWithABadDurationLastsOneFrame) {
  // A not-a-number end time would never be reached: the line would stay for good.
  for (float duration : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(duration);
    Line(1, duration);
    EXPECT_EQ(Lines()[0].duration, 0.0f);
    Step();
    EXPECT_EQ(Lines().size(), 1u);
    Step();
    EXPECT_TRUE(Lines().empty());
  }
}

TEST_F(DebugLinesTest, DrawingTheSameEveryFrameReusesTheStorage) {
  LineDrawer& drawer = Create("Drawer").AddComponent<LineDrawer>();
  drawer.count = 20;
  Step(3);
  const DebugLine* storage = Lines().data();
  const size_t capacity = Lines().capacity();
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    ASSERT_EQ(Lines().size(), 20u);  // last frame's went in this frame's render phase
    ASSERT_EQ(Lines().data(), storage);
    ASSERT_EQ(Lines().capacity(), capacity);
  }
}

}  // namespace
}  // namespace Engine
