#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace Engine {
namespace {

TEST(LetterboxTest, ThePortraitGameIsCentredWithBars) {
  struct Case {
    int width, height;
    Letterbox box;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // exactly portrait
      {1920, 1080, {656, 0, 608, 1080}},  // landscape: bars left and right
      {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
      {0, 0, {0, 0, 1, 1}},               // minimised to nothing: still a pixel to draw
  };
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::Fit(c.width, c.height, 9.0f / 16.0f);
    EXPECT_EQ((std::array{box.x, box.y, box.width, box.height}),
              (std::array{c.box.x, c.box.y, c.box.width, c.box.height}))
        << c.width << "x" << c.height;
  }
}

TEST(LetterboxTest, WindowPointsBecomeGamePixelsFromTheBottomLeft) {
  // A high-DPI landscape window: 2 pixels per point, 960 x 540 points.
  const Letterbox box = Letterbox::Fit(1920, 1080, 9.0f / 16.0f);
  const Vector2 perPoint{2, 2};
  EXPECT_EQ(box.ToGamePixels({328, 540}, perPoint, 1080), Vector2(0, 0));  // bottom-left corner
  EXPECT_EQ(box.ToGamePixels({480, 270}, perPoint, 1080), Vector2(304, 540));
  EXPECT_EQ(box.ToGamePixels({328, 0}, perPoint, 1080), Vector2(0, 1080));
}

TEST(FramePacerTest, AFrameStepsItsRealTimeCappedAtATenth) {
  EXPECT_FLOAT_EQ(FramePacer::Capped(0.016), 0.016f);
  EXPECT_FLOAT_EQ(FramePacer::Capped(2.5), FramePacer::kMaxFrameSeconds);
  EXPECT_FLOAT_EQ(FramePacer::Capped(-0.5), 0.0f);
}

}  // namespace
}  // namespace Engine
