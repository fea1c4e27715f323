#include "engine/gl/GlUiPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/gl/GlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/support/UiElement.h"

namespace Engine {
namespace {

using Testing::Near;

// A screen canvas whose units are the screen's pixels, and elements on it.
class GlUiPassTest : public Testing::GlFixture {
 protected:
  GlUiPassTest() {
    SceneObject& object = Create("Canvas");
    canvas = &object.AddComponent<Canvas>();
    canvas->SetReferenceResolution({kWidth, kHeight});
    canvas->SetWorldCamera(camera);
  }

  // An element with its lower-left corner at (x, y) in pixels.
  SceneObject& Element(const std::string& name, float x, float y, float width, float height) {
    return Testing::PlaceElement(Create(name, &canvas->GetSceneObject()), x, y, width, height);
  }

  Image& Filled(FillMethod method, int origin, float amount) {
    Image& image = Element("Bar", 20, 40, 40, 40).AddComponent<Image>();
    image.SetColor(Color{1, 0, 0, 1});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(method);
    image.SetFillOrigin(origin);
    image.SetFillAmount(amount);
    return image;
  }

  Canvas* canvas = nullptr;
};

TEST_F(GlUiPassTest, AFilledImageCoversTheFilledPartOfItsRect) {
  // Probes in the quarters of the 40 x 40 image at (20, 40): left, right, bottom, top.
  struct Probe {
    int x, y;
  };
  const Probe left{30, 60}, right{50, 60}, bottom{40, 50}, top{40, 70};
  struct Case {
    FillMethod method;
    int origin;
    Probe filled, empty;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, left, right},
      {FillMethod::Horizontal, 1, right, left},
      {FillMethod::Vertical, 0, bottom, top},
      {FillMethod::Vertical, 1, top, bottom},
      // From the bottom edge's middle, clockwise: down, then round through the left.
      {FillMethod::Radial360, 0, left, right},
      {FillMethod::Radial180, 0, Probe{25, 45}, Probe{55, 45}},
  };
  for (const Case& c : cases) {
    Image& image = Filled(c.method, c.origin, 0.5f);
    Draw();
    const auto method = static_cast<int>(c.method);
    EXPECT_TRUE(Near(Pixel(c.filled.x, c.filled.y), Color{1, 0, 0, 1})) << method << c.origin;
    EXPECT_TRUE(IsBackground(Pixel(c.empty.x, c.empty.y))) << method << c.origin;
    Object::DestroyNow(image.GetSceneObject());
  }
}

TEST_F(GlUiPassTest, WhatIsDrawnIsWhatTheHitTestFinds) {
  Image& image = Element("Panel", 20, 40, 40, 40).AddComponent<Image>();
  image.SetColor(Color{0, 1, 0, 1});
  Draw();
  const UiInput& input = world.Service<UiInput>();
  for (auto [x, y] : {std::pair{20, 40}, {59, 79}, {19, 60}, {60, 60}, {40, 39}, {40, 80}}) {
    const bool drawn = !IsBackground(Pixel(x, y));
    const bool hit = input.Raycast({x + 0.5f, y + 0.5f}) == &image;
    EXPECT_EQ(drawn, hit) << x << "," << y;
  }
}

TEST_F(GlUiPassTest, TextDrawsGlyphsInsideItsRectOnlyAndTypesOutWithoutReflowing) {
  TextField& text = Element("Label", 10, 60, 70, 40).AddComponent<TextField>();
  text.SetText("Potion of frogs");
  text.SetFontSize(14);
  text.SetColor(Color{1, 1, 1, 1});
  Draw();
  const std::vector<uint8_t> whole = Pixels();
  const int inside = DrawnPixels(10, 60, 80, 100);
  EXPECT_GT(inside, 50);
  EXPECT_EQ(DrawnPixels(0, 0, kWidth, kHeight), inside);

  text.SetVisibleCharacters(6);
  Draw();
  const int partial = DrawnPixels(0, 0, kWidth, kHeight);
  EXPECT_GT(partial, 10);
  EXPECT_LT(partial, inside);
  // Every pixel of the partial text is where the whole text had it.
  for (size_t i = 0; i < whole.size(); i += 4) {
    if (Pixels()[i] > 128) {
      ASSERT_GT(whole[i], 100) << i;
    }
  }
}

TEST_F(GlUiPassTest, AButtonTintsItsImageWhenHeldAndWhenDisabled) {
  SceneObject& object = Element("Mix", 20, 40, 40, 40);
  object.AddComponent<Image>().SetColor(Color{1, 1, 1, 1});
  Button& button = object.AddComponent<Button>();
  button.SetPressedColor(Color{0.5f, 0.5f, 0.5f, 1});
  button.SetDisabledColor(Color{0.25f, 0.25f, 0.25f, 1});
  InputState& input = world.GetInput();
  input.SetPointerPosition({40, 60});
  Draw();
  EXPECT_TRUE(Near(Pixel(40, 60), Color{1, 1, 1, 1}));
  input.PressPrimary();
  Draw();
  EXPECT_TRUE(Near(Pixel(40, 60), Color{0.5f, 0.5f, 0.5f, 1}));
  input.ReleasePrimary();
  button.SetInteractable(false);
  Draw();
  EXPECT_TRUE(Near(Pixel(40, 60), Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(GlUiPassTest, AnElementIsLookedUpWhenFirstDrawnAndAgainOnlyAfterItsComponentsChange) {
  SceneObject& object = Element("Mix", 20, 40, 40, 40);
  Image& image = object.AddComponent<Image>();
  image.SetColor(Color{1, 1, 1, 1});
  Element("Label", 10, 100, 70, 40).AddComponent<TextField>().SetText("Frogs");
  const auto reads = [this] { return window->Backend().LastStats().uiElementReads; };
  Draw();
  EXPECT_EQ(reads(), 3);  // the canvas and its two
  Draw(2);
  EXPECT_EQ(reads(), 0);

  // A button added later tints the image; a destroyed image is drawn no more.
  Button& button = object.AddComponent<Button>();
  button.SetInteractable(false);
  button.SetDisabledColor(Color{0.5f, 0.5f, 0.5f, 1});
  Draw();
  EXPECT_EQ(reads(), 1);
  EXPECT_TRUE(Near(Pixel(40, 60), Color{0.5f, 0.5f, 0.5f, 1}));
  Object::DestroyNow(image);
  Draw();
  EXPECT_EQ(reads(), 1);
  EXPECT_TRUE(IsBackground(Pixel(40, 60)));
}

// Glyphs are rasterised at the size they are drawn, texel for pixel: a stem's edge goes from
// the background to the full colour within 2 pixels at 24 px and above, whatever the script,
// and every pixel stays inside the text's rect.
class GlUiPassSharpTextTest : public GlUiPassTest,
                              public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(GlUiPassSharpTextTest, AStemsEdgeIsSharpAndTheTextStaysInItsRect) {
  const auto [letters, size] = GetParam();
  TextField& text = Element("Label", 1, 5, 88, 150).AddComponent<TextField>();
  text.SetText(letters);
  text.SetFontSize(static_cast<float>(size));
  text.SetColor(Color{1, 1, 1, 1});
  Draw();
  const int inside = DrawnPixels(1, 5, 89, 155);
  EXPECT_GT(inside, size / 2);
  EXPECT_EQ(DrawnPixels(0, 0, kWidth, kHeight), inside);
  if (size < 24) return;
  // The row through the middle of what is drawn, from the left: the last background pixel
  // before the first stem and that stem's first fully drawn one.
  int low = kHeight, high = -1;
  for (int y = 0; y < kHeight; ++y) {
    if (DrawnPixels(0, y, kWidth, y + 1) > 0) {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  const int row = (low + high) / 2;
  const float background = GlBackendOptions().background.r;
  int lastBackground = -1, firstFull = -1;
  for (int x = 0; x < kWidth && firstFull < 0; ++x) {
    const float ink = (Pixel(x, row).r - background) / (1.0f - background);
    if (ink < 0.1f) lastBackground = x;
    if (ink > 0.9f) firstFull = x;
  }
  ASSERT_GE(firstFull, 0) << "no stem on row " << row;
  EXPECT_LE(firstFull - lastBackground, 2) << letters << " at " << size << " px";
}

INSTANTIATE_TEST_SUITE_P(CyrillicAndGerman, GlUiPassSharpTextTest,
                         ::testing::Combine(::testing::Values("Шиш", "Übung"),
                                            ::testing::Values(12, 24, 96)));

}  // namespace
}  // namespace Engine
