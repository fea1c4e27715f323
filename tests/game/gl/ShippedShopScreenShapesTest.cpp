#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/PngWriter.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenFit.h"
#include "game/brewing/Ingredient.h"
#include "game/ui/PausePanel.h"
#include "base/ui/UiManager.h"
#include "tests/game/flow/ShippedShop.h"

// The shipped shop drawn offscreen at every portrait shape a phone has, through a customer's
// phases: the picture fills the screen (no bar), and the camera of every phase keeps the whole
// shop in view, a little in from the screen's edges: the customer at the counter, the cauldron,
// every flask (the picked one wherever it is carried) and every herb still on the shelf. With
// POTION_SCREENSHOT_DIR set, the frames are left there as
// Aspect.<width>x<height>.level<n>.<step>.png.

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

// A screen's shape and the level played on it: the first, and the last, whose counter holds
// the most flasks and whose shelf the most herbs.
using Case = std::tuple<Shape, int>;

class ShippedShopAspects : public Testing::ShippedShop,
                           public ::testing::WithParamInterface<Case> {
 protected:
  // Draws the next frame in a window of the shape and checks it.
  void Check(const std::string& step) {
    const Shape& shape = std::get<0>(GetParam());
    Engine::GameWindow::Options options;
    options.width = shape.width;
    options.height = shape.height;
    options.shown = false;
    options.framesPerSecond = 0;
    Engine::GameWindow window(world, options);
    Step(1, frameStep);
    EXPECT_EQ(Engine::Screen::Width(), shape.width) << step;
    EXPECT_EQ(Engine::Screen::Height(), shape.height) << step;
    EXPECT_TRUE(Engine::ScreenFit::Of(shape.width, shape.height).Fills(shape.width, shape.height));
    window.Backend().Compose(Engine::ScreenFit::Of(shape.width, shape.height), shape.width,
                             shape.height, nullptr);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    window.Backend().ReadComposedPixels(rgba, width, height);
    ASSERT_EQ(width, shape.width);
    ASSERT_EQ(height, shape.height);
    if (const char* folder = std::getenv("POTION_SCREENSHOT_DIR")) {
      Engine::PngWriter::Write(std::string(folder) + "/Aspect." + std::to_string(width) + "x" +
                                   std::to_string(height) + ".level" +
                                   std::to_string(std::get<1>(GetParam())) + "." + step + ".png",
                               width, height, rgba);
    }
    ExpectNoBar(rgba, width, height, step);
    ExpectInView(step);
  }

  // No edge row or column is all of the plain colour shown around the game.
  static void ExpectNoBar(const std::vector<uint8_t>& rgba, int width, int height,
                          const std::string& step) {
    const auto plain = [&](int x, int y) {
      const uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
    };
    const auto rowPlain = [&](int y) {
      for (int x = 0; x < width; ++x)
        if (!plain(x, y)) return false;
      return true;
    };
    const auto columnPlain = [&](int x) {
      for (int y = 0; y < height; ++y)
        if (!plain(x, y)) return false;
      return true;
    };
    EXPECT_FALSE(rowPlain(0)) << step << ": a bar at the top";
    EXPECT_FALSE(rowPlain(height - 1)) << step << ": a bar at the bottom";
    EXPECT_FALSE(columnPlain(0)) << step << ": a bar at the left";
    EXPECT_FALSE(columnPlain(width - 1)) << step << ": a bar at the right";
  }

  // The customer (once it stands at the counter), the cauldron, every flask and every herb not
  // yet dropped into the cauldron.
  std::vector<const Engine::SceneObject*> Shown() const {
    const Level& level = CurrentLevel();
    std::vector<const Engine::SceneObject*> parts = {&Part("Cauldron")};
    if (const Customer* customer = level.CurrentCustomer())
      parts.push_back(&customer->GetSceneObject());
    for (const Flask* flask : level.GetComponentsInChildren<Flask>())
      parts.push_back(&flask->GetSceneObject());
    // The picked flask rides the holder and then the customer's hand, outside the level.
    if (const Flask* picked = level.CurrentFlask();
        picked && std::find(parts.begin(), parts.end(), &picked->GetSceneObject()) == parts.end())
      parts.push_back(&picked->GetSceneObject());
    const auto& added = level.IngredientsAdded();
    for (const Ingredient* herb : level.GetComponentsInChildren<Ingredient>()) {
      const bool dropped = std::any_of(added.begin(), added.end(), [&](const auto& in) {
        return in.Get() == herb;
      });
      if (!dropped) parts.push_back(&herb->GetSceneObject());
    }
    return parts;
  }

  // Every corner of every drawn mesh of the shop's parts lands on the screen, in front of the
  // camera, at least a margin of 2% of the screen's width in from every edge.
  void ExpectInView(const std::string& step) {
    const std::vector<const Engine::SceneObject*> parts = Shown();
    ASSERT_GE(parts.size(), 4u) << step;
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    const float margin = 0.02f * w;
    for (const Engine::SceneObject* part : parts) {
      for (const Engine::MeshRenderer* renderer :
           part->GetComponentsInChildren<Engine::MeshRenderer>()) {
        const Engine::Mesh* mesh = renderer->GetMesh();
        if (!mesh) continue;
        const Engine::Bounds& bounds = mesh->GetBounds();
        const Engine::Matrix4x4 toWorld = renderer->GetTransform().LocalToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
          const Engine::Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                     corner & 4 ? 1.0f : -1.0f};
          const Engine::Vector3 local = bounds.center + sign * bounds.extents;
          const Engine::Vector3 world = Engine::Vector3(toWorld * Engine::Vector4(local, 1.0f));
          const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
          const bool inside = screen.z > 0 && screen.x >= margin && screen.x <= w - margin &&
                              screen.y >= margin && screen.y <= h - margin;
          if (!inside) {
            ADD_FAILURE() << step << ": " << renderer->GetSceneObject().Name() << " of "
                          << part->Name() << " out of view at (" << screen.x << ", "
                          << screen.y << ") on " << w << "x" << h;
            break;
          }
        }
      }
    }
  }
};

TEST_P(ShippedShopAspects, EveryPhaseFillsTheScreenAndKeepsTheWholeShopInView) {
  const Shape& shape = std::get<0>(GetParam());
  Engine::Screen::SetSize(shape.width, shape.height);
  OpenLevel(std::get<1>(GetParam()));
  ASSERT_TRUE(StepUntilPhase(GameState::CustomerEnter, 5));
  ASSERT_TRUE(StepUntil([&] { return CurrentLevel().CurrentCustomer() != nullptr; }, 10, frameStep));
  ASSERT_EQ(Phase().Value(), GameState::CustomerEnter);
  Check("1-CustomerEnter");
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(1.0, frameStep);
  Check("2-TakeOrder");
  TakeOrder();
  StepFor(1.0, frameStep);
  Check("3-PickFlask");
  const Flask* picked = Part("Flask0").GetComponent<Flask>();
  const int32_t size = picked->Size();
  PickFlask("Flask0");
  StepFor(1.0, frameStep);
  ASSERT_EQ(CurrentLevel().CurrentFlask(), picked);
  Check("4-MixPotion");
  for (int32_t n = 0; n < size; ++n)
    DropIn("Ingredient" + std::to_string(n));
  Mix();
  ASSERT_TRUE(StepUntil([&] { return watcher->Cameras().back() == "DrinkCam"; }, 10, frameStep));
  StepFor(1.0, frameStep);
  Check("5-Drink");
  StepFor(0.8, frameStep);
  Check("6-Reaction");
  // The pause panel with its switches and level sliders, over the shop.
  ASSERT_TRUE(PausePanel::Open(*Tavik::Base::UiManager::Instance()));
  Check("7-Paused");
}

INSTANTIATE_TEST_SUITE_P(
    PortraitPhones, ShippedShopAspects,
    ::testing::Combine(::testing::Values(Shape{"9x21", 540, 1260}, Shape{"9x19_5", 540, 1170},
                                         Shape{"9x16", 540, 960}, Shape{"3x4", 720, 960}),
                       ::testing::Values(1, 3)),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(std::get<0>(info.param).name) + "_level" +
             std::to_string(std::get<1>(info.param));
    });

}  // namespace
