#include "engine/gl/GlBackend.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Debug.h"
#include "engine/gl/GlBackendOptions.h"
#include "tests/engine/gl/GlFixture.h"

namespace Engine {
namespace {

using Testing::Near;

class GlBackendTest : public Testing::GlFixture {};

const Color kRed{1, 0, 0, 1};

TEST_F(GlBackendTest, AnUnlitCubeInFrontOfTheCameraCoversTheCentreOnly) {
  Shape("Cube", MaterialAsset("Red", R"("shader": "unlit", "color": [1, 0, 0, 1])"), {0, 0, 4});
  Draw();
  EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), kRed));
  for (auto [x, y] :
       {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
    EXPECT_TRUE(IsBackground(Pixel(x, y))) << x << "," << y;
  EXPECT_GT(window->Backend().LastStats().drawCalls, 0);
}

TEST_F(GlBackendTest, TheSideOfALitSphereFacingTheLightIsBrighter) {
  Shape("Sphere", MaterialAsset("Chalk", R"("shader": "lit")"), {0, 0, 3});
  Draw();
  // The light comes from above and the left: probe along that direction on screen.
  const Vector3 toLight = glm::normalize(GlBackendOptions().toLight);
  const Vector3 across = glm::normalize(Vector3(toLight.x, toLight.y, 0)) * 0.35f;
  const Color lit = PixelAt(Vector3(0, 0, 3) + across);
  const Color shaded = PixelAt(Vector3(0, 0, 3) - across);
  EXPECT_GT(lit.r + lit.g + lit.b, shaded.r + shaded.g + shaded.b + 0.5f);
  EXPECT_FALSE(IsBackground(shaded));
}

TEST_F(GlBackendTest, ALiquidAtAQuarterShowsInTheLowerQuarterOnly) {
  MeshRenderer& flask =
      Shape("Cube", MaterialAsset("Potion", R"("shader": "liquid", "color": [0.2, 0.4, 1, 1])"),
            {0, 0, 3});
  flask.GetMaterial().SetFloat("_Fullness", 0.25f);
  Draw();
  // The cube's front face spans y -0.5..0.5 at z 2.5; the liquid ends at y -0.25.
  for (float y : {-0.45f, -0.3f}) {
    const Color liquid = PixelAt(Vector3(0, y, 2.5f));
    EXPECT_GT(liquid.b, liquid.r + 0.2f) << y;
  }
  for (float y : {-0.15f, 0.1f, 0.4f})
    EXPECT_TRUE(IsBackground(PixelAt(Vector3(0, y, 2.5f)))) << y;
}

TEST_F(GlBackendTest, ADepthTestedLineIsHiddenBehindACubeAndAnUntestedOneIsNot) {
  Shape("Cube", MaterialAsset("Red", R"("shader": "unlit", "color": [1, 0, 0, 1])"), {0, 0, 3});
  const Color green{0, 1, 0, 1};
  // A row of pixel centres through the middle, behind the cube.
  const float row = kHeight / 2 + 0.5f;
  const Vector3 from = camera->ScreenToWorldPoint({1, row, 6});
  const Vector3 to = camera->ScreenToWorldPoint({kWidth - 1, row, 6});
  struct Case {
    bool depthTest;
    Color centre;
  };
  for (const Case& c : {Case{true, kRed}, Case{false, green}}) {
    Debug::DrawLine(from, to, green, 0, c.depthTest);
    Draw();
    EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), c.centre)) << c.depthTest;
    EXPECT_TRUE(Near(Pixel(2, kHeight / 2), green)) << "beside the cube the line shows";
  }
}

TEST_F(GlBackendTest, ATransparentQuadBlendsOverAnOpaqueOne) {
  Shape("Cube", MaterialAsset("Red", R"("shader": "unlit", "color": [1, 0, 0, 1])"), {0, 0, 4});
  Shape(
      "Quad",
      MaterialAsset("Glass", R"("shader": "unlit", "color": [0, 0, 1, 0.5], "transparent": true)"),
      {0, 0, 2});
  Draw();
  EXPECT_TRUE(Near(Pixel(kWidth / 2, kHeight / 2), Color{0.5f, 0, 0.5f, 1}, 0.03f));
}

TEST_F(GlBackendTest, ParticlesAreDrawnAsQuadsFacingTheCamera) {
  SceneObject& emitter = Create("Sparks");
  emitter.GetTransform().SetPosition({0, 0, 3});
  auto& sparks = emitter.AddComponent<ParticleSystem>();
  sparks.startSpeed = 0;
  sparks.startSize = 0.5f;
  sparks.rateOverTime = 600;
  sparks.startColor = Color{1, 1, 0, 1};
  sparks.Play();
  Draw(3);
  ASSERT_GT(sparks.ParticleCount(), 0);
  const Color centre = Pixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_GT(centre.g, 0.8f);
  EXPECT_TRUE(IsBackground(Pixel(0, 0)));
}

// Copies of one mesh drawn alike go in one call: each still stands where it is, in its own
// colour, filled to its own level.
TEST_F(GlBackendTest, CopiesOfAMeshInOneCallKeepTheirOwnPlaceColourAndFillLevel) {
  struct Case {
    float y;
    Color color;
    float fullness;
  };
  const Case cases[] = {{-1.2f, {1, 0, 0, 1}, 1.0f},
                        {0.0f, {0, 1, 0, 1}, 0.25f},
                        {1.2f, {0, 0, 1, 1}, 1.0f}};
  for (const Case& c : cases) {
    Material& liquid = MaterialAsset("Potion" + std::to_string(c.y), R"("shader": "liquid")");
    liquid.SetColor(c.color);
    liquid.SetFloat("_Fullness", c.fullness);
    Shape("Cube", liquid, {0, c.y, 4});
  }
  Draw();
  EXPECT_EQ(window->Backend().LastStats().drawCalls, 1);
  for (const Case& c : cases) {
    // Low in the front face: liquid in every flask; high: only in the full ones.
    // Its own colour's channel outweighs the other two.
    const Color low = PixelAt(Vector3(0, c.y - 0.4f, 3.5f));
    const float own = low.r * c.color.r + low.g * c.color.g + low.b * c.color.b;
    EXPECT_GT(own, low.r + low.g + low.b - own) << c.y;
    EXPECT_EQ(IsBackground(PixelAt(Vector3(0, c.y + 0.3f, 3.5f))), c.fullness < 0.5f) << c.y;
  }
}

TEST_F(GlBackendTest, ASteadyFrameReusesItsBuffersAndBindsLittle) {
  Material& red = MaterialAsset("Red", R"("shader": "unlit", "color": [1, 0, 0, 1])");
  for (int i = 0; i < 6; ++i)
    Shape("Cube", red, {static_cast<float>(i % 3) - 1.0f, static_cast<float>(i / 3), 6});
  Draw(2);
  const RenderStats first = window->Backend().LastStats();
  Draw();
  EXPECT_EQ(window->Backend().LastStats().drawCalls, first.drawCalls);
  // Six copies of one mesh drawn alike: one instanced call.
  EXPECT_EQ(window->Backend().LastStats().drawCalls, 1);
  // One program, texture and vertex array for all six cubes, plus the frame's own setup.
  EXPECT_LT(window->Backend().LastStats().stateChanges, 16);
}

}  // namespace
}  // namespace Engine
