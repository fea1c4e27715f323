#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gl/GlBackendOptions.h"
#include "tests/engine/gl/GlFixture.h"

namespace Engine {
namespace {

// A white quad turned a little about the view axis, its right edge a slanted line across
// the middle rows of the picture.
class GlMultisampleTest : public Testing::GlFixture {
 protected:
  GlMultisampleTest() {
    Material& white = MaterialAsset("White", R"("shader": "unlit", "color": [1, 1, 1, 1])");
    Transform& quad = Shape("Quad", white, {-1.0f, 0, 3}).GetSceneObject().GetTransform();
    quad.SetLocalScale({3, 3, 1});
    quad.SetRotation(Euler({0, 0, 20}));
  }

  // How far the drawn edge strays from a straight line: each middle row's covered width (a
  // pixel counts by how white it is) against the straight line fitted through them, as the
  // root mean square in pixels. A jagged edge covers whole pixels only: its widths step.
  double StairSteps() const {
    const float background = GlBackendOptions().background.r;
    std::vector<double> widths;
    for (int y = kHeight / 2 - 25; y < kHeight / 2 + 25; ++y) {
      double width = 0;
      for (int x = 0; x < kWidth; ++x) width += (Pixel(x, y).r - background) / (1 - background);
      widths.push_back(width);
    }
    // Least squares line through (row, width).
    const double n = static_cast<double>(widths.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
      const double x = static_cast<double>(i);
      sx += x, sy += widths[i], sxx += x * x, sxy += x * widths[i];
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    double squares = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
      const double off = widths[i] - (offset + slope * static_cast<double>(i));
      squares += off * off;
    }
    return std::sqrt(squares / n);
  }
};

TEST_F(GlMultisampleTest, AnEdgeStepsLessWithFourSamplesThanWithOne) {
  Reopen(1);
  Draw();
  const double jagged = StairSteps();
  Reopen(4);
  Draw();
  const double smooth = StairSteps();
  // One sample: every width is whole, a quarter pixel off the line on average.
  EXPECT_GT(jagged, 0.2);
  EXPECT_LT(smooth, jagged * 0.5);
}

}  // namespace
}  // namespace Engine
