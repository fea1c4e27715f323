#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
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
// phases: the picture fills the screen (no bar), and the camera of each phase shows the whole
// of what the phase is about: the customer as it comes, orders, drinks and reacts; the flasks
// to pick from; the cauldron and every herb while mixing. With POTION_SCREENSHOT_DIR set, the frames are left
// there as Aspect.<width>x<height>.<step>.png.

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.name;
}

class ShippedShopAspects : public Testing::ShippedShop,
                           public ::testing::WithParamInterface<Shape> {
 protected:
  // What a phase's camera is there to show.
  enum class Shows { Customer, Flasks, Mixing };

  // Draws the next frame in a window of the shape and checks it.
  void Check(const std::string& step, Shows what) {
    const Shape& shape = GetParam();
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
                                   std::to_string(height) + "." + step + ".png",
                               width, height, rgba);
    }
    ExpectNoBar(rgba, width, height, step);
    ExpectInView(step, what);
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

  std::vector<const Engine::SceneObject*> Shown(Shows what) const {
    std::vector<const Engine::SceneObject*> parts;
    if (what == Shows::Customer) {
      for (const Customer* customer : CurrentLevel().GetComponentsInChildren<Customer>())
        parts.push_back(&customer->GetSceneObject());
    } else if (what == Shows::Flasks) {
      for (const Flask* flask : CurrentLevel().GetComponentsInChildren<Flask>())
        parts.push_back(&flask->GetSceneObject());
    } else {
      parts = {&Part("Cauldron")};
      for (const Ingredient* herb : CurrentLevel().GetComponentsInChildren<Ingredient>())
        parts.push_back(&herb->GetSceneObject());
    }
    return parts;
  }

  // Every corner of every drawn mesh of what the phase shows lands on the screen, in front of
  // the camera.
  void ExpectInView(const std::string& step, Shows what) {
    const std::vector<const Engine::SceneObject*> parts = Shown(what);
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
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
          const bool inside = screen.z > 0 && screen.x >= 0 && screen.x <= w && screen.y >= 0 &&
                              screen.y <= h;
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

TEST_P(ShippedShopAspects, EveryPhaseFillsTheScreenAndShowsEverythingItNeeds) {
  Engine::Screen::SetSize(GetParam().width, GetParam().height);
  OpenLevel(1);
  ASSERT_TRUE(StepUntilPhase(GameState::CustomerEnter, 5));
  StepFor(1.0, frameStep);
  Check("1-CustomerEnter", Shows::Customer);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(1.0, frameStep);
  Check("2-TakeOrder", Shows::Customer);
  TakeOrder();
  StepFor(1.0, frameStep);
  Check("3-PickFlask", Shows::Flasks);
  const int32_t size = Part("Flask0").GetComponent<Flask>()->Size();
  PickFlask("Flask0");
  StepFor(1.0, frameStep);
  Check("4-MixPotion", Shows::Mixing);
  for (int32_t n = 0; n < size; ++n)
    DropIn("Ingredient" + std::to_string(n));
  Mix();
  ASSERT_TRUE(StepUntil([&] { return watcher->Cameras().back() == "DrinkCam"; }, 10, frameStep));
  StepFor(1.0, frameStep);
  Check("5-Drink", Shows::Customer);
  StepFor(0.8, frameStep);
  Check("6-Reaction", Shows::Customer);
  // The pause panel with its switches and level sliders, over the shop.
  ASSERT_TRUE(PausePanel::Open(*Tavik::Base::UiManager::Instance()));
  Check("7-Paused", Shows::Customer);
}

INSTANTIATE_TEST_SUITE_P(PortraitPhones, ShippedShopAspects,
                         ::testing::Values(Shape{"9x21", 540, 1260}, Shape{"9x19_5", 540, 1170},
                                           Shape{"9x16", 540, 960}, Shape{"3x4", 720, 960}));

}  // namespace
