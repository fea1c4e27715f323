#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/support/UiElement.h"

namespace Engine {
namespace {

using Testing::Near;

const Color kRed{1, 0, 0, 1};

// A world-space canvas of 100 x 100 canvas units at 0.015 world units each (1.5 x 1.5
// before its transform's scale), pivot in the middle, and elements on it; the fixture's
// camera at the origin looks along +z.
class GlWorldCanvasTest : public Testing::GlFixture {
 protected:
  void PlaceCanvas(const Vector3& position, const Quaternion& rotation, float scale) {
    if (!canvas) {
      canvas = &Create("Label").AddComponent<Canvas>();
      canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
      canvas->SetUnitsPerPixel(0.015f);
      canvas->GetComponent<RectTransform>()->SetSizeDelta({100, 100});
    }
    Transform& transform = canvas->GetTransform();
    transform.SetPositionAndRotation(position, rotation);
    transform.SetLocalScale({scale, scale, scale});
  }

  // An element with its lower-left corner at (x, y) in canvas units.
  SceneObject& Element(float x, float y, float width, float height) {
    return Testing::PlaceElement(Create("Element", &canvas->GetSceneObject()), x, y, width, height);
  }

  // The 60 x 40 red image at (10, 20).
  Image& RedImage() {
    Image& image = Element(10, 20, 60, 40).AddComponent<Image>();
    image.SetColor(kRed);
    return image;
  }

  Vector3 WorldPoint(const Vector2& canvasPoint) const {
    Vector3 world;
    EXPECT_TRUE(canvas->TryCanvasToWorldPoint(canvasPoint, world));
    return world;
  }
  Color ColorAt(const Vector2& canvasPoint) const { return PixelAt(WorldPoint(canvasPoint)); }

  Canvas* canvas = nullptr;
};

TEST_F(GlWorldCanvasTest, AnImageShowsWhereItsCanvasIsSeenAndNowhereElse) {
  struct Case {
    const char* name;
    Vector3 position;
    Vector3 degrees;
    float scale;
    float fill;  // horizontal, from the left
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 4}, {0, 0, 0}, 1, 1},
      {"moved, turned and scaled", {0.3f, -0.4f, 5}, {0, 30, 0}, 1.5f, 1},
      {"rolled a quarter turn", {0, 0.5f, 4}, {0, 0, 90}, 1, 1},
      {"filled to the half", {0, 0, 4}, {0, 0, 0}, 1, 0.5f},
  };
  // Canvas points 5 units inside the image's edges, beside them outside it, and one on the
  // canvas away from the image, which draws nothing of its own.
  const Vector2 inside[] = {{15, 25}, {65, 55}, {15, 55}, {65, 25}, {30, 40}, {50, 40}};
  const Vector2 outside[] = {{5, 40}, {75, 40}, {40, 15}, {40, 65}, {90, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceCanvas(c.position, Euler(c.degrees), c.scale);
    Image& image = RedImage();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(c.fill);
    Draw();
    const float filledTo = 10 + 60 * c.fill;
    for (const Vector2& point : inside) {
      const bool filled = point.x < filledTo;
      EXPECT_EQ(Near(ColorAt(point), kRed), filled) << point.x << "," << point.y;
      EXPECT_EQ(IsBackground(ColorAt(point)), !filled) << point.x << "," << point.y;
    }
    for (const Vector2& point : outside)
      EXPECT_TRUE(IsBackground(ColorAt(point))) << point.x << "," << point.y;
    Object::DestroyNow(image.GetSceneObject());
  }
}

TEST_F(GlWorldCanvasTest, WhatIsInFrontOfTheCanvasCoversItAndWhatIsBehindDoesNot) {
  // The canvas at z 5, 3 x 3 world units, reaches beyond the unit cube in front of or
  // behind it.
  const Color green{0, 1, 0, 1};
  struct Case {
    const char* name;
    std::string fields;
    float z;
    Color centre;
  };
  const Case cases[] = {
      // Glass does not hide the canvas: it is blended in order of distance.
      {"glass behind", R"("color": [0, 0, 1, 0.5], "transparent": true)", 7, kRed},
      {"glass in front", R"("color": [0, 0, 1, 0.5], "transparent": true)", 3, {0.5f, 0, 0.5f, 1}},
      {"an opaque cube behind", R"("color": [0, 1, 0, 1])", 7, kRed},
      {"an opaque cube in front", R"("color": [0, 1, 0, 1])", 3, green},
  };
  PlaceCanvas({0, 0, 5}, IdentityRotation(), 2);
  Element(0, 0, 100, 100).AddComponent<Image>().SetColor(kRed);
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Material& material =
        MaterialAsset("Material" + std::to_string(index++), R"("shader": "unlit", )" + c.fields);
    MeshRenderer& cube = Shape("Cube", material, {0, 0, c.z});
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, 0, 5}), c.centre, 0.03f));
    EXPECT_TRUE(Near(ColorAt({5, 50}), kRed)) << "beside the cube the canvas shows";
    Object::DestroyNow(cube.GetSceneObject());
  }
}

TEST_F(GlWorldCanvasTest, MovingTheCameraMovesWhereTheCanvasIsDrawnNotWhereItIs) {
  PlaceCanvas({0, 0, 4}, IdentityRotation(), 1);
  RedImage();
  Draw();
  const Vector3 centre = WorldPoint({40, 40});
  const Vector3 before = camera->WorldToScreenPoint(centre);
  ASSERT_TRUE(Near(PixelAt(centre), kRed));

  camera->GetTransform().SetPositionAndRotation({-0.8f, 0.6f, 0}, Euler({4, -6, 0}));
  Draw();
  const Vector3 after = camera->WorldToScreenPoint(centre);
  ASSERT_GT(glm::distance(Vector2(before), Vector2(after)), 25.0f) << "a move worth testing";
  EXPECT_TRUE(Near(PixelAt(centre), kRed));
  EXPECT_TRUE(IsBackground(Pixel(static_cast<int>(before.x), static_cast<int>(before.y))));
  EXPECT_TRUE(IsBackground(ColorAt({5, 40})));
}

TEST_F(GlWorldCanvasTest, TextDrawsGlyphsInsideWhereItsRectIsSeen) {
  PlaceCanvas({0, 0, 4}, IdentityRotation(), 1);
  TextField& text = Element(10, 30, 80, 40).AddComponent<TextField>();
  text.SetText("Frog");
  text.SetFontSize(30);
  text.SetColor(Color{1, 1, 1, 1});
  Draw();
  // The rect seen straight on: from its lower-left to its upper-right corner, a pixel wider.
  const Vector3 low = camera->WorldToScreenPoint(WorldPoint({10, 30}));
  const Vector3 high = camera->WorldToScreenPoint(WorldPoint({90, 70}));
  const int inside = DrawnPixels(static_cast<int>(low.x) - 1, static_cast<int>(low.y) - 1,
                                 static_cast<int>(high.x) + 2, static_cast<int>(high.y) + 2);
  EXPECT_GT(inside, 20);
  EXPECT_EQ(DrawnPixels(0, 0, kWidth, kHeight), inside);
}

}  // namespace
}  // namespace Engine
