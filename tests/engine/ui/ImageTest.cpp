#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace {

class ImageTest : public Testing::UiFixture {};

TEST_F(ImageTest, FillAmountIsKeptWithinZeroAndOne) {
  struct Case {
    float set, expected;
  };
  const std::vector<Case> cases = {
      {0.25f, 0.25f},
      {0.0f, 0.0f},
      {1.0f, 1.0f},
      {-0.5f, 0.0f},
      {1.5f, 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f},
      {-std::numeric_limits<float>::infinity(), 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  Engine::Image image;
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.FillAmount(), c.expected) << c.set;
  }
}

TEST_F(ImageTest, ContentIsReadThroughTheSameChecks) {
  Engine::SceneObject& root = FromJson(R"({"name": "Bar", "components": [
      {"type": "Image", "sprite": "bar", "imageType": "Filled", "fillMethod": "Radial360",
       "fillOrigin": 3, "fillAmount": 7, "color": [1, 0, 0, 1]}]})");
  const auto* image = root.GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Sprite(), "bar");
  EXPECT_EQ(image->Type(), Engine::ImageType::Filled);
  EXPECT_EQ(image->GetFillMethod(), Engine::FillMethod::Radial360);
  EXPECT_EQ(image->FillOrigin(), 3);
  EXPECT_EQ(image->FillAmount(), 1.0f);
  EXPECT_EQ(image->GetColor(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_NE(root.GetComponent<Engine::RectTransform>(), nullptr);  // required by every graphic
}

TEST_F(ImageTest, FillOriginStaysWithinTheOriginsOfTheMethod) {
  Engine::Image image;
  image.SetFillMethod(Engine::FillMethod::Radial90);
  image.SetFillOrigin(3);
  EXPECT_EQ(image.FillOrigin(), 3);
  image.SetFillMethod(Engine::FillMethod::Horizontal);  // has only left and right
  EXPECT_EQ(image.FillOrigin(), 0);
  image.SetFillOrigin(1);
  EXPECT_EQ(image.FillOrigin(), 1);
  image.SetFillOrigin(-1);
  EXPECT_EQ(image.FillOrigin(), 0);
}

}  // namespace
