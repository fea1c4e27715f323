#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/gl/PngWriter.h"
#include "tests/game/flow/ShippedShop.h"
#include "tests/game/gl/OffscreenFrame.h"

// The shipped shop drawn offscreen at each step of a customer: every frame shows something,
// and no step looks like the one before. With POTION_SCREENSHOT_DIR set, the frames are left
// there as ShippedShop.<step>.png.

namespace {

struct Frame {
  std::string step;
  std::vector<uint8_t> rgba;
};

class ShippedShopShots : public Testing::ShippedShop {
 protected:
  // Draws the next frame into a window of its own (so that the frames between shots cost no
  // drawing) and keeps it.
  void Keep(const std::string& step) {
    const char* folder = std::getenv("POTION_SCREENSHOT_DIR");
    int width = 0, height = 0;
    Frame frame{step, Testing::DrawOffscreen(world, [&] { Step(1, frameStep); }, width, height)};
    if (folder)
      Engine::PngWriter::Write(std::string(folder) + "/ShippedShop." + step + ".png", width, height,
                               frame.rgba);
    frames.push_back(std::move(frame));
  }

  // The spread of the frame's brightness: a blank or flat frame has next to none.
  static double Spread(const std::vector<uint8_t>& rgba) {
    double sum = 0, squares = 0;
    const size_t pixels = rgba.size() / 4;
    for (size_t i = 0; i < pixels; ++i) {
      const double value = (rgba[4 * i] + rgba[4 * i + 1] + rgba[4 * i + 2]) / 3.0;
      sum += value;
      squares += value * value;
    }
    const double mean = sum / static_cast<double>(pixels);
    return std::sqrt(squares / static_cast<double>(pixels) - mean * mean);
  }

  // The share of pixels that differ clearly between two frames.
  static double Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
      const int difference =
          std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
      if (difference > 30) ++changed;
    }
    return static_cast<double>(changed) / static_cast<double>(a.size() / 4);
  }

  std::vector<Frame> frames;
};

TEST_F(ShippedShopShots, EveryStepOfACustomerShowsAFullFrameUnlikeTheStepBefore) {
  OpenLevel(6);  // an order in words, then one in pictures
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(1.0, frameStep);  // the order typed out
  Keep("1-Customer");
  Tap(Button<CustomerOverlay>("TakeOrder"));
  StepFor(1.0, frameStep);  // the camera over the flasks
  Keep("2-PickFlask");
  PickFlask("Flask0");
  DropIn("Ingredient4");  // Lightness, with some Frog
  // The second herb held over the cauldron: the label shows what it would bring.
  Press(PixelsAt(Part("Ingredient5").GetTransform().Position()));
  PointAt(PixelsAt(aboveCauldron));
  StepFor(0.5, frameStep);
  Keep("3-Mix");
  Release(PixelsAt(aboveCauldron));
  Mix();
  ASSERT_TRUE(StepUntil([&] { return watcher->Cameras().back() == "DrinkCam"; }, 10, frameStep));
  StepFor(1.5, frameStep);  // drunk, and floating off
  Keep("4-Reaction");
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(0.5, frameStep);
  Keep("5-SymbolOrder");
  ServeEveryone(1);
  ASSERT_TRUE(StepUntil([&] { return Phase().Value() == GameState::GameDone ||
                                     Phase().Value() == GameState::GameOver; }, 40, frameStep));
  StepFor(1.5, frameStep);  // the stars counted up
  Keep("6-DayEnd");

  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_GT(Spread(frames[i].rgba), 8.0) << frames[i].step;
    if (i > 0) {
      EXPECT_GT(Changed(frames[i - 1].rgba, frames[i].rgba), 0.1) << frames[i].step;
    }
  }
}

}  // namespace
