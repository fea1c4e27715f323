/*
 * Tests textures and sprites loaded from JSON, and textures filled directly by LoadPng and
 * Generate. The fixture gives each test its own content folder, writes PNG files into it and feeds
 * JSON to the loader in two ways: Load throws when the content has a problem, while ProblemsOf
 * collects the problems as text so that their wording can be compared. Pixel rows count from the
 * bottom, the reverse of the order in the PNG file. A sprite names its texture as an asset, so the
 * texture has to be loaded into the same world first.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <vector>
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentStore.h"

#include "engine/render/RenderModelTypes.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestWorld.h"

#include "engine/core/ThirdPartyBegin.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include "engine/core/ThirdPartyEnd.h"

namespace Engine {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// Compares with a tolerance of one 8-bit step, because a channel kept as a byte can't hold each
// fraction: 0.125 is 31.875 / 255 and has to become 31 or 32.
void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1.0f / 255);
  EXPECT_NEAR(actual.g, expected.g, 1.0f / 255);
  EXPECT_NEAR(actual.b, expected.b, 1.0f / 255);
  EXPECT_NEAR(actual.a, expected.a, 1.0f / 255);
}

class TextureTest : public Testing::TestWorld {
 protected:
  // The types are registered before a test can name them in JSON. The folder carries the running
  // test's name, so that tests run side by side don't touch each other's files, and it is emptied
  // first in case an earlier run ended before its destructor.
  TextureTest() {
    RegisterRenderModelTypes();
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("texture_test_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "textures");
    // Relative "file" fields are looked up from here, and a path that leads out of this folder is
    // a content problem.
    world.Service<Engine::ContentStore>().SetFolder(folder_);
  }
  ~TextureTest() override { std::filesystem::remove_all(folder_); }

  // A 2 x 3 PNG whose top row (as the file stores it) is red and the rest blue, except a
  // half-transparent green pixel at the file's bottom right.
  void WritePng(const std::string& relative) {
    std::vector<uint8_t> rgba;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 2; ++column) {
        if (row == 0)
          rgba.insert(rgba.end(), {255, 0, 0, 255});
        else if (row == 2 && column == 1)
          rgba.insert(rgba.end(), {0, 255, 0, 128});
        else
          rgba.insert(rgba.end(), {0, 0, 255, 255});
      }
    }
    // The last argument is the bytes per row, 2 pixels of 4 channels. A failed ASSERT ends only
    // this helper, not the test that called it.
    ASSERT_NE(stbi_write_png((folder_ / relative).string().c_str(), 2, 3, 4, rgba.data(), 2 * 4),
              0);
  }

  // One row too wide for a texture.
  void WriteWide(const std::string& relative) {
    // A single row keeps the picture small in memory while its width is one past the limit. The
    // stride of 0 below tells stb that the rows are packed without gaps.
    const std::vector<uint8_t> row(static_cast<size_t>(Texture2D::kMaxSize + 1) * 4, 255);
    ASSERT_NE(stbi_write_png((folder_ / relative).string().c_str(), Texture2D::kMaxSize + 1, 1, 4,
                             row.data(), 0),
              0);
  }

  // The problems of loading a texture of these fields, as lines.
  std::vector<std::string> ProblemsOf(const std::string& name, const std::string& fields) {
    // LoadAsset adds what it finds to this list, so one call can be checked for the number of its
    // problems as well as their text. The fields follow a comma in the JSON built below, so they
    // must not be empty, or the parse itself throws.
    ContentProblems problems;
    ContentLoader::LoadAsset(
        world,
        nlohmann::json::parse(R"({"type": "Texture2D", "name": ")" + name + "\", " + fields + "}"),
        "test.json", problems);
    std::vector<std::string> lines;
    for (const ContentProblem& problem : problems)
      lines.push_back(problem.ToString());
    return lines;
  }

  const Texture2D& Load(const std::string& json) {
    // The cast is to a reference, so an asset of another type throws std::bad_cast here instead of
    // giving a null pointer to the test.
    return dynamic_cast<const Texture2D&>(AssetFromJson(json));
  }

  std::filesystem::path folder_;
};

TEST_F(TextureTest, PngFromContentHasItsSizeAndRowsFromTheBottom) {
  WritePng("textures/label.png");
  const Texture2D& texture =
      Load(R"({"type": "Texture2D", "name": "Label", "file": "textures/label.png"})");
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.Height(), 3);
  EXPECT_EQ(texture.Pixels().size(), 2u * 3u * 4u);
  // The file's row r is the texture's y = 2 - r: the red top row, r = 0, is found at y = 2, and
  // the green pixel of row 2, column 1 at (1, 0).
  ExpectColor(texture.GetPixel(0, 2), kRed);
  ExpectColor(texture.GetPixel(1, 2), kRed);
  ExpectColor(texture.GetPixel(0, 0), kBlue);
  ExpectColor(texture.GetPixel(1, 0), Color{0, 1, 0, 128.0f / 255});
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(TextureTest, GeneratedPatterns) {
  // No pattern is given, so this also fixes the default as a solid fill, and a colour of three
  // numbers as opaque.
  const Texture2D& solid =
      Load(R"({"type": "Texture2D", "name": "S", "width": 3, "height": 2, "color": [1, 0, 0]})");
  EXPECT_EQ(solid.Width(), 3);
  EXPECT_EQ(solid.Height(), 2);
  for (int x = 0; x < 3; ++x)
    ExpectColor(solid.GetPixel(x, 1), kRed);

  const Texture2D& gradient = Load(R"({"type": "Texture2D", "name": "G", "pattern": "Gradient",
      "width": 1, "height": 4, "color": [0, 0, 0, 1], "secondColor": [1, 1, 1, 1]})");
  for (int y = 0; y < 4; ++y) {
    // The gradient is sampled at the middle of each row, so four rows give 0.125, 0.375, 0.625 and
    // 0.875 from the bottom up, and neither end colour is reached exactly.
    const float t = (y + 0.5f) / 4;
    ExpectColor(gradient.GetPixel(0, y), Color{t, t, t, 1});
  }

  const Texture2D& checker = Load(R"({"type": "Texture2D", "name": "C", "pattern": "Checker",
      "width": 4, "height": 4, "cellSize": 2, "color": [1, 0, 0], "secondColor": [0, 0, 1]})");
  struct Expected {
    int x, y;
    Color color;
  };
  // A cell is red when x / 2 + y / 2, in whole numbers, is even: (3, 1) gives 1 + 0 and is blue,
  // (2, 2) gives 1 + 1 and is red. Both the corners and the insides of cells are sampled, to catch
  // a cell size that is off by one.
  const std::vector<Expected> cells = {{0, 0, kRed},  {1, 1, kRed}, {2, 0, kBlue}, {3, 1, kBlue},
                                       {0, 2, kBlue}, {2, 2, kRed}, {3, 3, kRed}};
  for (const Expected& cell : cells) {
    SCOPED_TRACE(std::to_string(cell.x) + ", " + std::to_string(cell.y));
    ExpectColor(checker.GetPixel(cell.x, cell.y), cell.color);
  }
}

TEST_F(TextureTest, PixelsOutsideTheImageAreRefused) {
  const Texture2D& texture = Load(R"({"type": "Texture2D", "name": "S", "width": 2, "height": 2})");
  // One step past each of the four edges; 2 is the first index outside, as the image is 2 x 2.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    EXPECT_THROW(texture.GetPixel(x, y), std::out_of_range);
  }
}

// Each bad picture is a problem of the content, at the field that names it, and the texture
// shows as missing.
TEST_F(TextureTest, BadPicturesAreContentProblems) {
  // The temporary stream is destroyed at the end of this statement, so the bytes are in the file
  // before the loader opens it.
  std::ofstream(folder_ / "textures" / "broken.png") << "not an image";
  WriteWide("textures/wide.png");
  struct Case {
    std::string name;
    std::string fields;
    std::string problem;  // its start
  };
  // Problems with a picture file are reported at /file, but those Generate finds in the numbers at
  // the root, "/", since they come from several fields together.
  const std::vector<Case> cases = {
      {"Gone", R"("file": "textures/none.png")", "test.json: /file: cannot read the PNG file"},
      {"Broken", R"("file": "textures/broken.png")", "test.json: /file: cannot read the PNG file"},
      {"Folder", R"("file": "textures")", "test.json: /file: cannot read the PNG file"},
      {"Out", R"("file": "../secret.png")",
       "test.json: /file: the file \"../secret.png\" is not inside"},
      {"Abs", R"("file": "/etc/passwd")",
       "test.json: /file: the file \"/etc/passwd\" is not inside"},
      {"Wide", R"("file": "textures/wide.png")", "test.json: /file: the PNG file"},
      {"Narrow", R"("width": 0, "height": 4)",
       "test.json: /: Texture2D::Generate(): width and height"},
      {"Tall", R"("width": 1, "height": 4097)",
       "test.json: /: Texture2D::Generate(): width and height"},
      {"Cell", R"("pattern": "Checker", "cellSize": 0)",
       "test.json: /: Texture2D::Generate(): cellSize"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> problems = ProblemsOf(c.name, c.fields);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // rfind with position 0 can match only at the very start, so this asks whether the problem
    // begins with the expected text.
    EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    EXPECT_EQ(world.FindAsset(c.name), nullptr);  // a refused load leaves nothing behind
  }
  // Problems are handed to the caller and not logged as well.
  EXPECT_TRUE(logs.Entries().empty());
  EXPECT_THROW(Load(R"({"type": "Texture2D", "name": "P", "pattern": "Stripes"})"),
               std::runtime_error);
}

TEST_F(TextureTest, TheTexturesOfAWorldShareOneBudgetOfMemory) {
  const std::string largest = R"("width": )" + std::to_string(Texture2D::kMaxSize) +
                              R"(, "height": )" + std::to_string(Texture2D::kMaxSize);
  const uint64_t largestBytes = uint64_t{4} * Texture2D::kMaxSize * Texture2D::kMaxSize;
  // The budget has to be a whole multiple of the largest texture for this test to work: were 4
  // bytes or more left over, the 1 x 1 texture below would still fit. With a side of 4096, for
  // example, a texture takes 67108864 bytes and four of them fill the 268435456 exactly.
  const uint64_t fit = ContentStore::kMaxContentBytes / largestBytes;
  for (uint64_t i = 0; i < fit; ++i)
    EXPECT_EQ(ProblemsOf("Big" + std::to_string(i), largest), std::vector<std::string>{});
  EXPECT_EQ(ProblemsOf("OneMore", R"("width": 1, "height": 1)"),
            std::vector<std::string>{"test.json: /: the meshes, sounds and textures of the "
                                     "content would hold more than 268435456 bytes in all"});
  EXPECT_EQ(world.FindAsset("OneMore"), nullptr);
}

TEST_F(TextureTest, LoadAndGenerateLeaveTheTextureWhenTheyFail) {
  WriteWide("wide.png");
  const std::filesystem::path wide = folder_ / "wide.png";

  // This texture belongs to no world, so LoadPng is given full paths and the content folder plays
  // no part. An unreadable or oversized file is a runtime_error, a bad size passed to Generate an
  // invalid_argument.
  Texture2D texture;
  texture.Generate(TexturePattern::Solid, 2, 2, kRed, kBlue);
  EXPECT_THROW(texture.LoadPng(folder_ / "none.png"), std::runtime_error);
  EXPECT_THROW(texture.LoadPng(wide), std::runtime_error);
  EXPECT_THROW(texture.Generate(TexturePattern::Solid, Texture2D::kMaxSize + 1, 1, kRed, kRed),
               std::invalid_argument);
  // The old size and pixels must both survive, so a failing call may not change the texture before
  // it has checked its input.
  EXPECT_EQ(texture.Width(), 2);
  ExpectColor(texture.GetPixel(1, 1), kRed);
}

TEST_F(TextureTest, SpriteIsARectangleOfItsTextureAtAScale) {
  // The result is dropped because the world keeps the texture; the sprites below find it by the
  // name "Sheet".
  Load(R"({"type": "Texture2D", "name": "Sheet", "width": 64, "height": 32})");
  const auto& whole = dynamic_cast<const Sprite&>(
      AssetFromJson(R"({"type": "Sprite", "name": "Whole", "texture": {"asset": "Sheet"}})"));
  EXPECT_EQ(whole.GetRect(), (Rect{0, 0, 64, 32}));
  // The world size is the rectangle divided by the pixels per unit. 64 x 32 becoming 0.64 x 0.32
  // shows a default of 100; the icon's 16 pixels at 32 per unit give 0.5.
  EXPECT_EQ(whole.WorldSize(), Vector2(0.64f, 0.32f));
  EXPECT_EQ(whole.Pivot(), Vector2(0.5f, 0.5f));
  const auto& icon = dynamic_cast<const Sprite&>(AssetFromJson(R"({"type": "Sprite", "name": "Icon",
      "texture": {"asset": "Sheet"}, "rect": [16, 0, 16, 16], "pixelsPerUnit": 32, "pivot": [0, 0]})"));
  EXPECT_EQ(icon.Texture()->Name(), "Sheet");
  EXPECT_EQ(icon.GetRect(), (Rect{16, 0, 16, 16}));
  EXPECT_EQ(icon.WorldSize(), Vector2(0.5f, 0.5f));
  EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(TextureTest, SpritesThatDoNotFitTheirTextureAreContentProblems) {
  Load(R"({"type": "Texture2D", "name": "Sheet", "width": 64, "height": 32})");
  struct Case {
    std::string fields;
    std::string problem;
  };
  // The first rectangle starts inside but ends at 60 + 16 = 76, past the width of 64. The second
  // starts inside too and is refused for its negative height.
  const std::vector<Case> cases = {
      {R"("texture": {"asset": "Sheet"}, "rect": [60, 0, 16, 16])",
       "/rect: the rectangle is not inside the texture's 64x32 pixels"},
      {R"("texture": {"asset": "Sheet"}, "rect": [0, 0, 16, -4])",
       "/rect: the rectangle is not inside the texture's 64x32 pixels"},
      {R"("texture": {"asset": "Sheet"}, "pixelsPerUnit": 0)", "/pixelsPerUnit: it must be positive"},
      {R"("rect": [0, 0, 16, 16])", "/texture: a sprite needs a texture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    try {
      AssetFromJson(R"({"type": "Sprite", "name": "Bad", )" + c.fields + "}");
      // ADD_FAILURE doesn't throw, so the loop goes on to the check below and to the remaining
      // cases.
      ADD_FAILURE() << "the sprite was accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), "content problems:\n  test.json: " + c.problem);
    }
    EXPECT_EQ(world.FindAsset("Bad"), nullptr);
  }
}

}  // namespace
}  // namespace Engine
