#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "tests/game/flow/ShippedShop.h"
#include "tests/game/gl/OffscreenFrame.h"

// The texts a player reads while serving, drawn offscreen: each keeps a contrast of at least
// 4.5 to 1 with what lies behind it. What lies behind is the median pixel of the text's
// rectangle in a frame drawn with the text hidden; contrast is the ratio of relative
// luminances (each plus 0.05), as for the web's text.

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double r, double g, double b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class ShippedShopContrast : public Testing::ShippedShop {
 protected:
  // The rectangle a text is laid out in, in pixels from the bottom left, on a screen canvas
  // or on one in the world.
  Engine::Rect PixelRect(const Engine::TextField& text) const {
    const auto* rect = text.GetComponent<Engine::RectTransform>();
    const Engine::Canvas& canvas = *rect->GetCanvas();
    const Engine::Rect shown = rect->ShownRect(rect->CanvasRect(), canvas);
    Engine::Vector2 low{0, 0}, high{0, 0};
    for (int corner = 0; corner < 4; ++corner) {
      const Engine::Vector2 point{corner & 1 ? shown.x + shown.width : shown.x,
                                  corner & 2 ? shown.y + shown.height : shown.y};
      Engine::Vector2 pixels = canvas.CanvasToScreenPoint(point);
      if (canvas.RenderMode() == Engine::CanvasRenderMode::WorldSpace) {
        Engine::Vector3 world;
        EXPECT_TRUE(canvas.TryCanvasToWorldPoint(point, world));
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        pixels = {screen.x, screen.y};
      }
      low = corner == 0 ? pixels : glm::min(low, pixels);
      high = corner == 0 ? pixels : glm::max(high, pixels);
    }
    return Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  }

  // Draws the next frame with the text hidden and measures its contrast with the median
  // luminance behind its rectangle.
  double ContrastOf(Engine::TextField& text) {
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = Testing::DrawOffscreen(
        world,
        [&] {
          text.GetSceneObject().SetActive(false);
          Step(1, frameStep);
          text.GetSceneObject().SetActive(true);
        },
        width, height);
    const Engine::Rect rect = PixelRect(text);
    std::vector<double> behind;
    for (int y = std::max(0, static_cast<int>(rect.y));
         y < std::min(height, static_cast<int>(rect.y + rect.height)); ++y) {
      for (int x = std::max(0, static_cast<int>(rect.x));
           x < std::min(width, static_cast<int>(rect.x + rect.width)); ++x) {
        const uint8_t* p = &rgba[4 * (static_cast<size_t>(height - 1 - y) * width + x)];
        behind.push_back(Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0));
      }
    }
    if (behind.empty()) {
      ADD_FAILURE() << text.GetSceneObject().Name() << " lies off the screen";
      return 0;
    }
    std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
    const Engine::Color colour = text.GetColor();
    return Contrast(Luminance(colour.r, colour.g, colour.b), behind[behind.size() / 2]);
  }

  Engine::TextField& ScreenText(const std::string& path) const {
    Engine::Transform* found = ui->GetTransform().Find(path);
    if (!found) throw std::logic_error("no text at " + path);
    return *found->GetSceneObject().GetComponent<Engine::TextField>();
  }
  Engine::TextField& ShopText(const std::string& path) const {
    return *Part(path).GetComponent<Engine::TextField>();
  }

  void ExpectReadable(const std::vector<Engine::TextField*>& texts, const std::string& step) {
    for (Engine::TextField* text : texts) {
      ASSERT_TRUE(text->GetSceneObject().ActiveInHierarchy()) << text->GetSceneObject().Name();
      EXPECT_GE(ContrastOf(*text), 4.5)
          << step << ": " << text->GetSceneObject().Name() << " \"" << text->Text() << "\"";
    }
  }
};

// How tall a text of the world label shows, in points of a phone 360 points wide (the
// test's screen is 540 pixels wide): the height of its font size at its middle.
double PointsTall(const Engine::TextField& text, const Engine::Camera& camera) {
  const auto* rect = text.GetComponent<Engine::RectTransform>();
  const Engine::Canvas& canvas = *rect->GetCanvas();
  const Engine::Vector2 middle = rect->ShownRect(rect->CanvasRect(), canvas).Center();
  Engine::Vector3 low, high;
  EXPECT_TRUE(canvas.TryCanvasToWorldPoint(middle, low));
  EXPECT_TRUE(canvas.TryCanvasToWorldPoint(middle + Engine::Vector2{0, text.FontSize()}, high));
  const Engine::Vector3 a = camera.WorldToScreenPoint(low), b = camera.WorldToScreenPoint(high);
  return glm::length(Engine::Vector2{b.x - a.x, b.y - a.y}) * 360.0 / 540.0;
}

constexpr const char* kCoins = "CurrencyCounterOverlay/Counter/Amount";

TEST_F(ShippedShopContrast,
       TheHintsTheLabelAndTheCoinCountStandOutFromWhatIsBehindThemAndTheLabelReadsOnAPhone) {
  OpenLevel(6);  // its first customer orders in words
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  ExpectReadable({&ScreenText(kCoins)}, "ordering");
  TakeOrder();
  StepFor(1.0, frameStep);  // the camera over the flasks
  ExpectReadable({&ScreenText(kCoins), &ScreenText("PickFlaskOverlay/Hint/Text"),
                  &ScreenText("PickFlaskOverlay/Order/Words")},
                 "picking a flask");
  PickFlask("Flask0");
  DropIn("Ingredient0");
  Press(PixelsAt(Part("Ingredient1").GetTransform().Position()));
  PointAt(PixelsAt(aboveCauldron));
  StepFor(0.5, frameStep);
  ExpectReadable({&ScreenText(kCoins), &ScreenText("MixPotionOverlay/Hint/Text"),
                  &ScreenText("MixPotionOverlay/Order/Words"), &ShopText("Label/Counter"),
                  &ShopText("Label/Rows/First/Title"), &ShopText("Label/Rows/Second/Title")},
                 "a herb over the cauldron");
  for (const char* path : {"Label/Counter", "Label/Rows/First/Title", "Label/Rows/Second/Title"})
    EXPECT_GE(PointsTall(ShopText(path), *camera), 11.0) << path << " is too small to read";
}

}  // namespace
