#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Screen.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/ScreenFit.h"
#include "tests/game/flow/ShippedShop.h"

// The shipped shop in a landscape desktop window: the portrait game is drawn centred in it, and
// a click lands where the game is drawn, not where the window's own corner would put it.

namespace {

class ShippedShopLandscape : public Testing::ShippedShop {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  ShippedShopLandscape() {
    Engine::GameWindow::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.shown = false;
    options.framesPerSecond = 0;
    window = std::make_unique<Engine::GameWindow>(world, options);
  }

  void PushButton(Uint32 type, const Engine::Vector2& windowPoint) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window->WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(windowPoint.x);
    event.button.y = static_cast<int>(windowPoint.y);
    SDL_PushEvent(&event);
    window->HandleEvents();
    Step(1, frameStep);
  }

  std::unique_ptr<Engine::GameWindow> window;
};

TEST_F(ShippedShopLandscape, AClickAtTheTakeOrderButtonAsDrawnInTheWindowTakesTheOrder) {
  const Engine::ScreenFit fit = Engine::ScreenFit::Of(kWidth, kHeight);
  ASSERT_GT(fit.x, 0) << "the game is not drawn in from the window's left edge";
  EXPECT_EQ(Engine::Screen::Width(), fit.width);
  EXPECT_EQ(Engine::Screen::Height(), fit.height);
  OpenLevel(1);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(0.5, frameStep);
  // The button's middle in the game's pixels (y up), then where the window shows it (y down).
  const Engine::Vector2 game = PixelsOf(Button<CustomerOverlay>("TakeOrder"));
  const Engine::Vector2 shown{static_cast<float>(fit.x) + game.x,
                              static_cast<float>(kHeight - fit.y) - game.y};
  PushButton(SDL_MOUSEBUTTONDOWN, shown);
  PushButton(SDL_MOUSEBUTTONUP, shown);
  Step(2, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::PickFlask);
}

TEST_F(ShippedShopLandscape, AClickBesideTheGameInTheBackdropPressesNothing) {
  const Engine::ScreenFit fit = Engine::ScreenFit::Of(kWidth, kHeight);
  OpenLevel(1);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  StepFor(0.5, frameStep);
  // Where the button's middle would be if the game were drawn from the window's left edge.
  const Engine::Vector2 game = PixelsOf(Button<CustomerOverlay>("TakeOrder"));
  const Engine::Vector2 unshifted{game.x, static_cast<float>(kHeight - fit.y) - game.y};
  ASSERT_LT(unshifted.x, static_cast<float>(fit.x)) << "the point is not in the backdrop";
  PushButton(SDL_MOUSEBUTTONDOWN, unshifted);
  PushButton(SDL_MOUSEBUTTONUP, unshifted);
  Step(2, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::TakeOrder);
}

}  // namespace
