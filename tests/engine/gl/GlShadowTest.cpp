#include <gtest/gtest.h>

#include "engine/gl/GlBackend.h"
#include "engine/gl/GlBackendOptions.h"
#include "tests/engine/gl/GlFixture.h"

namespace Engine {
namespace {

using Testing::Near;

// A lit slab below the camera's view line and a cube held above it: the main light comes
// from above, the left and the camera's side, so the cube's shadow falls on the slab behind
// it and to the right, clear of the cube on screen. The slab is wide, so that the shadow
// map, fitted to the casters, has texels about as wide as the picture's pixels.
class GlShadowTest : public Testing::GlFixture {
 protected:
  static constexpr float kSlabTop = -1.4f;

  GlShadowTest() {
    Material& chalk = MaterialAsset("Chalk", R"("shader": "lit", "color": [0.8, 0.8, 0.8, 1])");
    MeshRenderer& slab = Shape("Cube", chalk, {0, kSlabTop - 0.1f, 6});
    slab.GetSceneObject().GetTransform().SetLocalScale({40, 0.2f, 40});
    cube = &Shape("Cube", chalk, {0, -0.6f, 6});
    cube->GetSceneObject().GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
  }

  // Where a ray from the cube's centre away from the light meets the slab, and the point as
  // far to the cube's other side.
  static Vector3 UnderCube() {
    const Vector3 away = -glm::normalize(GlBackendOptions().toLight);
    return Vector3(0, -0.6f, 6) + away * ((kSlabTop + 0.6f) / away.y);
  }
  static Vector3 BesideCube() {
    const Vector3 under = UnderCube();
    return {-under.x - 0.6f, under.y, under.z};
  }
  static float Brightness(const Color& c) { return c.r + c.g + c.b; }

  MeshRenderer* cube = nullptr;
};

TEST_F(GlShadowTest, TheSlabUnderACasterIsDarkerThanBesideItUnlessItCastsNoShadow) {
  struct Case {
    bool casts;
    bool darker;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    cube->SetCastShadows(c.casts);
    Draw();
    const Color under = PixelAt(UnderCube());
    const Color beside = PixelAt(BesideCube());
    ASSERT_FALSE(IsBackground(under));
    if (c.darker)
      EXPECT_LT(Brightness(under), Brightness(beside) - 0.3f) << "casts";
    else
      EXPECT_TRUE(Near(under, beside, 0.03f)) << "casts no shadow";
  }
}

TEST_F(GlShadowTest, AShadowEdgeFadesOverAFewPixelsRatherThanStepping) {
  Draw();
  // Along the slab from the shadow's middle outwards, brightness rises through values
  // between the shadowed and the lit one.
  const Vector3 under = UnderCube();
  int between = 0;
  const float shaded = Brightness(PixelAt(under));
  const float lit = Brightness(PixelAt(BesideCube()));
  for (float x = 0; x < 0.6f; x += 0.01f) {
    const float b = Brightness(PixelAt(under + Vector3(x, 0, 0)));
    if (b > shaded + 0.05f && b < lit - 0.05f) ++between;
  }
  EXPECT_GE(between, 2);
}

TEST_F(GlShadowTest, AShadowGoesWithItsCasterAndLeavesNothingWhereItWas) {
  // Glass in the frame leaves depth writes off at its end, as a frame with a canvas does.
  Material& glass = MaterialAsset(
      "Glass", R"("shader": "lit", "color": [1, 1, 1, 0.5], "transparent": true)");
  Shape("Sphere", glass, {-1.5f, 1.0f, 6});
  Draw(2);
  const Color lit = PixelAt(BesideCube());
  cube->GetSceneObject().GetTransform().SetPosition({0, 3, 30});
  Draw();
  EXPECT_TRUE(Near(PixelAt(UnderCube()), lit, 0.03f));
}

TEST_F(GlShadowTest, AStillSceneCastsTheSamePixelsEveryFrameFromTheMapItDrewOnce) {
  Draw();
  // The slab and the cube, both of the cube mesh: one instanced call.
  EXPECT_EQ(window->Backend().LastStats().shadowDrawCalls, 1);
  const std::vector<uint8_t> first = Pixels();
  Draw(3);
  EXPECT_EQ(Pixels(), first);
  EXPECT_EQ(window->Backend().LastStats().shadowDrawCalls, 0);
}

}  // namespace
}  // namespace Engine
