#include "engine/render/ScreenFit.h"

#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

std::array<int, 4> Corners(const ScreenFit& fit) {
  return {fit.x, fit.y, fit.width, fit.height};
}

TEST(ScreenFitTest, EveryPortraitShapeIsFilledAndOthersAreCentredAtTheNearestOne) {
  struct Case {
    int width, height;
    std::array<int, 4> fit;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},         // 9:16
      {1080, 2520, {0, 0, 1080, 2520}},     // 9:21, the tallest filled
      {780, 1688, {0, 0, 780, 1688}},       // 9:19.5
      {720, 960, {0, 0, 720, 960}},         // 3:4, the widest filled
      {1920, 1080, {555, 0, 810, 1080}},    // landscape: at 3:4, backdrop left and right
      {1000, 1000, {125, 0, 750, 1000}},    // square
      {540, 1500, {0, 120, 540, 1260}},     // taller than 9:21: at 9:21, backdrop above and below
      {0, 0, {0, 0, 1, 1}},                 // minimised to nothing: still a pixel to draw
  };
  for (const Case& c : cases) {
    const ScreenFit fit = ScreenFit::Of(c.width, c.height);
    EXPECT_EQ(Corners(fit), c.fit) << c.width << "x" << c.height;
    EXPECT_EQ(fit.Fills(c.width, c.height), c.fit == (std::array{0, 0, c.width, c.height}))
        << c.width << "x" << c.height;
  }
}

TEST(ScreenFitTest, WindowPointsBecomeGamePixelsFromTheBottomLeftOfTheDrawnRect) {
  // A high-DPI landscape window: 2 pixels per point, 960 x 540 points.
  const ScreenFit fit = ScreenFit::Of(1920, 1080);
  const Vector2 perPoint{2, 2};
  EXPECT_EQ(fit.ToGamePixels({277.5f, 540}, perPoint, 1080), Vector2(0, 0));  // bottom left
  EXPECT_EQ(fit.ToGamePixels({480, 270}, perPoint, 1080), Vector2(405, 540));
  EXPECT_EQ(fit.ToGamePixels({277.5f, 0}, perPoint, 1080), Vector2(0, 1080));
  // A phone that fills: the same point, a point a pixel.
  EXPECT_EQ(ScreenFit::Of(390, 844).ToGamePixels({10, 44}, {1, 1}, 844), Vector2(10, 800));
}

TEST(ScreenFitTest, ThePictureCoversTheAreaAtItsOwnShape) {
  struct Case {
    int pictureWidth, pictureHeight, width, height;
    Rect part;
  };
  const Case cases[] = {
      {400, 200, 400, 200, {0, 0, 400, 200}},     // the same shape: all of it
      {400, 200, 200, 200, {100, 0, 200, 200}},   // a square area: the middle of a wide picture
      {400, 200, 1600, 200, {0, 75, 400, 50}},    // a very wide area: a band across the middle
  };
  for (const Case& c : cases) {
    const Rect part = ScreenFit::Cover(c.pictureWidth, c.pictureHeight, c.width, c.height);
    EXPECT_EQ((std::array{part.x, part.y, part.width, part.height}),
              (std::array{c.part.x, c.part.y, c.part.width, c.part.height}))
        << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace Engine
