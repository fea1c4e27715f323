/*
 * Checks the clocks of a world as the static Time functions report them. Stepping a world advances
 * a scaled and an unscaled clock, and fixed steps follow the scaled one. The tests also pin how
 * bad time scales and frame times are turned away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Time;

class TimeTest : public Testing::TestWorld {};

struct ClockCase {
  float timeScale;
  double scaledSeconds;  // after one second of 60 fps frames
  int fixedSteps;
};

TEST_F(TimeTest, ScaledTimeAndFixedStepsFollowTheTimeScaleWhileUnscaledTimeDoesNot) {
  const std::vector<ClockCase> cases = {{1, 1, 50}, {0.5f, 0.5, 25}, {2, 2, 100}, {0, 0, 0}};
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
    // A new world becomes current when it is made, so Time speaks of it and each case starts from
    // zero.
    Engine::World fresh;
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 60; ++i)
      fresh.Step(kFrame);

    EXPECT_NEAR(Time::Now(), c.scaledSeconds, 1e-5);
    EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-5);
    // The frame times come from the clocks, which count whole microseconds.
    EXPECT_NEAR(Time::DeltaTime(), kFrame * c.timeScale, 1e-6);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), kFrame, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_EQ(fresh.GetTime().fixedNow, c.fixedSteps * Engine::ToTicks(0.02));
  }
}

TEST_F(TimeTest, ARefusedTimeScaleLeavesTheScaleAsItWas) {
  Time::SetTimeScale(0.25f);
  // NaN fails every ordered comparison, so a check for below zero alone would let it in.
  for (float bad : {-1.0f, -0.0001f, std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_THROW(Time::SetTimeScale(bad), std::invalid_argument);
  }
  EXPECT_EQ(Time::TimeScale(), 0.25f);
}

TEST_F(TimeTest, AFrameTimeBelowZeroDoesNotRunTheClocksBackwards) {
  Step(3);
  const double before = Time::Now();
  world.Step(-1.0f);
  EXPECT_EQ(Time::Now(), before);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  // The refused frame still counts, as the fourth.
  EXPECT_EQ(Time::FrameCount(), 4);
}

}  // namespace
