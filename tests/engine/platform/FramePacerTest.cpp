/*
 * Checks that a frame's step is its real seconds as a float, held between zero and
 * kMaxFrameSeconds.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FramePacerTest, AFrameStepsItsRealTimeCappedAtATenth) {
  EXPECT_FLOAT_EQ(FramePacer::Capped(0.016), 0.016f);
  EXPECT_FLOAT_EQ(FramePacer::Capped(2.5), FramePacer::kMaxFrameSeconds);
  EXPECT_FLOAT_EQ(FramePacer::Capped(-0.5), 0.0f);
}

}  // namespace
}  // namespace Engine
