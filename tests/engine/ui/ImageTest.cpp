/*
 * Checks how an image takes its fill settings and its sprite, from setters and from JSON content
 * alike. The setter tests work on a bare Image standing alone. The content tests first make a
 * texture and a sprite that names it, then load an object whose Image refers to the sprite, and
 * compare the component's state or the reported problems with what is expected.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/render/Sprite.h"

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
  // One image serves all the cases, so a value must replace the one before it. The comparison is
  // exact: 1.5 and infinity have to end at precisely 1. NaN fails every ordered comparison, so
  // whether a clamp catches it depends on how it is written; here it must arrive at 0.
  Engine::Image image;
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.FillAmount(), c.expected) << c.set;
  }
}

TEST_F(ImageTest, ContentIsReadThroughTheSameChecks) {
  AssetFromJson(R"({"type": "Texture2D", "name": "BarPicture", "width": 4, "height": 4})");
  auto& sprite = dynamic_cast<Engine::Sprite&>(
      AssetFromJson(R"({"type": "Sprite", "name": "Bar", "texture": {"asset": "BarPicture"}})"));
  // fillAmount 7 lies out of range and must arrive as 1, while fillOrigin 3 is valid for Radial360
  // and stays. No RectTransform is listed, yet one is expected at the end.
  Engine::SceneObject& root = FromJson(R"({"name": "Bar", "components": [
      {"type": "Image", "sprite": {"asset": "Bar"}, "imageType": "Filled", "fillMethod": "Radial360",
       "fillOrigin": 3, "fillAmount": 7, "color": [1, 0, 0, 1]}]})");
  const auto* image = root.GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Sprite(), &sprite);
  EXPECT_EQ(image->Type(), Engine::ImageType::Filled);
  EXPECT_EQ(image->GetFillMethod(), Engine::FillMethod::Radial360);
  EXPECT_EQ(image->FillOrigin(), 3);
  EXPECT_EQ(image->FillAmount(), 1.0f);
  EXPECT_EQ(image->GetColor(), (Engine::Color{1, 0, 0, 1}));
  EXPECT_NE(root.GetComponent<Engine::RectTransform>(), nullptr);  // required by every graphic
}

TEST_F(ImageTest, FillOriginStaysWithinTheOriginsOfTheMethod) {
  Engine::Image image;
  // Changing the method checks the stored origin again: 3 falls to 0 under Horizontal, not to the
  // nearest valid origin, 1.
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

TEST_F(ImageTest, ASpriteIsAReferenceToASpriteAssetCheckedAtLoad) {
  AssetFromJson(R"({"type": "Texture2D", "name": "BarPicture", "width": 4, "height": 4})");
  AssetFromJson(R"({"type": "Sprite", "name": "Bar", "texture": {"asset": "BarPicture"}})");
  struct Case {
    std::string sprite;
    bool shown;
    std::vector<std::string> problems;
  };
  const std::vector<Case> cases = {
      {R"({"asset": "Bar"})", true, {}},
      {"null", false, {}},
      {R"({"asset": "Missing"})",
       false,
       {R"(bar.json: /components/0/sprite: unresolved reference: no asset "Missing")"}},
      {R"({"asset": "BarPicture"})",
       false,
       {R"(bar.json: /components/0/sprite: asset "BarPicture" is not and has no Sprite)"}},
      {R"("Bar")",
       false,
       {R"(bar.json: /components/0/sprite: expected a reference {"asset"|"object"|"template": name}, got "Bar")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    Engine::ContentProblems problems;
    // c.sprite is pasted in as raw JSON, so the case of a plain string carries its own quotes.
    Engine::SceneObject* root = Engine::ContentLoader::LoadTree(
        world,
        nlohmann::json::parse(R"({"name": "Bar", "components": [{"type": "Image", "sprite": )" +
                              c.sprite + "}]}"),
        "bar.json", problems);
    std::vector<std::string> lines;
    for (const Engine::ContentProblem& problem : problems)
      lines.push_back(problem.ToString());
    EXPECT_EQ(lines, c.problems);
    // A null root is allowed here, so the sprite is checked just when a tree came back.
    if (root) {
      EXPECT_EQ(root->GetComponent<Engine::Image>()->Sprite() != nullptr, c.shown);
      Engine::Object::DestroyNow(*root);
    }
  }
}

}  // namespace
