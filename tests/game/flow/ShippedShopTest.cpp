#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/customers/Customer.h"
#include "game/customers/KnightDebris.h"
#include "game/customers/KnightPoisonReaction.h"
#include "game/customers/KnightPolyReaction.h"
#include "game/customers/NastyFireReaction.h"
#include "game/flow/LevelGenerator.h"
#include "game/ui/GameDonePanel.h"
#include "tests/game/flow/ShippedShop.h"

// The game as shipped: the content folder with its loading and main scenes, the room, the
// level templates and the screens, played through the pointer alone.

namespace {

using Testing::ShippedShop;
using Phases = std::vector<GameState>;

TEST_F(ShippedShop, TheLoadingSceneStartsTheMainSceneInItsPlaceWithTheFirstCustomer) {
  ASSERT_TRUE(Engine::Scenes::Load("Loading"));
  const auto mainAlone = [&] {
    return world.LoadedScenes().size() == 1 && world.LoadedScenes().front()->Name() == "Main";
  };
  ASSERT_TRUE(StepUntil(mainAlone, 5, frameStep));
  Step(2, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
  EXPECT_NE(Mode().CurrentLevel(), nullptr);
}

TEST_F(ShippedShop, EveryTemplateInstantiates) {
  Engine::SceneObject& holder = Create("Holder");
  holder.SetActive(false);  // made, not run
  for (const char* folder : {"levels", "screens", "input"}) {
    for (const std::string& name : TemplateNames(folder)) {
      Engine::SceneObject* original = world.Service<Engine::ContentStore>().FindTemplate(name);
      ASSERT_NE(original, nullptr) << name;
      Engine::SceneObject& made = Engine::Instantiate(*original, &holder.GetTransform());
      EXPECT_EQ(made.Name(), name);
      Engine::Object::DestroyNow(made);
    }
  }
}

TEST_F(ShippedShop, TheLevelsDifferInCustomersFlasksAndIngredients) {
  const auto& generator = dynamic_cast<LevelGenerator&>(*world.FindAsset("Levels"));
  std::vector<std::vector<size_t>> seen;
  for (int level = 1; level <= 3; ++level) {
    const Level& fab = generator.GetLevelFab(level);
    const std::vector<size_t> counts = {fab.GetComponentsInChildren<Customer>(true).size(),
                                        fab.GetComponentsInChildren<Flask>(true).size(),
                                        fab.GetComponentsInChildren<Ingredient>(true).size()};
    for (const std::vector<size_t>& other : seen) {
      for (size_t k = 0; k < counts.size(); ++k)
        EXPECT_NE(counts[k], other[k]) << "level " << level << ", count " << k;
    }
    seen.push_back(counts);
  }
}

class ShippedLevel : public ShippedShop, public ::testing::WithParamInterface<int> {};

// Served with the herbs in shelf order, the first two levels' customers all get what they
// ordered and the last level's first customer alone does: too few coins.
TEST_P(ShippedLevel, PlaysFromStartToItsEndThroughThePointer) {
  OpenLevel(GetParam());
  const GameState end = GetParam() < 3 ? GameState::GameDone : GameState::GameOver;
  const size_t customers = CurrentLevel().GetComponentsInChildren<Customer>(true).size();
  ServeEveryone();
  ASSERT_TRUE(StepUntilPhase(end, 20));
  Phases expected = {GameState::Start};
  for (size_t i = 0; i < customers; ++i) {
    expected.insert(expected.end(),
                    {GameState::CustomerEnter, GameState::TakeOrder, GameState::PickFlask,
                     GameState::FillFlask, GameState::MixPotion, GameState::AllIngredientsAdded});
  }
  expected.push_back(end);
  EXPECT_EQ(PhasesSeen(), expected);
  EXPECT_EQ(CurrentLevel().Coins(), GetParam() < 3 ? CurrentLevel().CoinGoal() : 10);
  if (end == GameState::GameDone) {
    EXPECT_TRUE(Button<GameDonePanel>("Next").ActiveInHierarchy());
  } else {
    EXPECT_TRUE(Button<GameOverPanel>("Retry").ActiveInHierarchy());
  }
  // Every customer is left showing the reaction it ran for the potion it got: a poison cloud,
  // a frog, fire; the herbs in shelf order brew each order's type, or else poison or fire.
  for (const Customer* customer : CurrentLevel().GetComponentsInChildren<Customer>(true)) {
    const std::string name = customer->GetSceneObject().Name();
    const CustomerReaction* ran = customer->LastReaction();
    ASSERT_NE(ran, nullptr) << name;
    if (dynamic_cast<const KnightPoisonReaction*>(ran)) {
      EXPECT_TRUE(Part(name + "/Body/Figure/Cloud").ActiveInHierarchy()) << name;
    } else if (dynamic_cast<const KnightPolyReaction*>(ran)) {
      EXPECT_TRUE(Part(name + "/Frog").ActiveInHierarchy()) << name;
      for (const KnightDebris* piece : customer->GetComponentsInChildren<KnightDebris>())
        EXPECT_FALSE(piece->GetComponent<Engine::RigidBody>()->IsKinematic()) << name;
    } else {
      ASSERT_NE(dynamic_cast<const NastyFireReaction*>(ran), nullptr) << name;
      EXPECT_TRUE(Part(name + "/Body/Figure/Fire").ActiveInHierarchy()) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachTemplate, ShippedLevel, ::testing::Values(1, 2, 3));

// Screen shapes from the tallest phone to a tablet, in pixels (a pixel a point).
struct Shape {
  int width;
  int height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
  *out << shape.width << "x" << shape.height;
}

class ShippedScreens : public ShippedShop, public ::testing::WithParamInterface<Shape> {};

TEST_P(ShippedScreens, EveryButtonAndTextIsOnScreenAndEveryButtonIsBigEnoughToTouch) {
  Engine::Screen::SetSize(GetParam().width, GetParam().height);
  OpenLevel(1);
  for (const std::string& name : TemplateNames("screens")) {
    Engine::SceneObject& screen = Engine::Instantiate(
        *world.Service<Engine::ContentStore>().FindTemplate(name), &ui->GetTransform());
    Step(1, frameStep);
    const auto inside = [&](const Engine::SceneObject& element, float minimum) {
      const auto* rect = element.GetComponent<Engine::RectTransform>();
      const Engine::Rect shown = rect->ShownRect(rect->CanvasRect(), UiCanvas());
      const Engine::Vector2 low = UiCanvas().CanvasToScreenPoint({shown.x, shown.y});
      const Engine::Vector2 high =
          UiCanvas().CanvasToScreenPoint({shown.x + shown.width, shown.y + shown.height});
      const float points = static_cast<float>(GetParam().width) / 540.0f;
      EXPECT_GE(low.x, 0) << name << "/" << element.Name();
      EXPECT_GE(low.y, 0) << name << "/" << element.Name();
      EXPECT_LE(high.x, GetParam().width) << name << "/" << element.Name();
      EXPECT_LE(high.y, GetParam().height) << name << "/" << element.Name();
      EXPECT_GE(std::min(high.x - low.x, high.y - low.y), minimum * points)
          << name << "/" << element.Name();
    };
    for (const Engine::Button* button : screen.GetComponentsInChildren<Engine::Button>(true))
      inside(button->GetSceneObject(), 48);
    for (const Engine::TextField* text : screen.GetComponentsInChildren<Engine::TextField>(true)) {
      inside(text->GetSceneObject(), 0);
      EXPECT_GE(text->FontSize(), 40) << name << "/" << text->GetSceneObject().Name();
    }
    Engine::Object::DestroyNow(screen);
  }
}

INSTANTIATE_TEST_SUITE_P(PortraitShapes, ShippedScreens,
                         ::testing::Values(Shape{540, 1260}, Shape{540, 960}, Shape{720, 960}));

}  // namespace

namespace {

// The floor holds up what falls from the customers, not the herbs: one carried off the
// counter towards the player and let go, or one that went through the cauldron, falls on
// out of the shop and is gone, as the level counts it.
TEST_F(ShippedShop, AHerbThatLeavesTheCounterFallsOutOfTheShop) {
  OpenLevel(1);
  ASSERT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
  TakeOrder();
  PickFlask("Flask1");
  const Engine::Vector3 herb = Part("Ingredient0").GetTransform().Position();
  Press(PixelsAt(herb));
  PointAt(PixelsAt(herb - Engine::Vector3{0, 0, 0.8f}));  // off the counter's front edge
  Step(5, frameStep);
  Release(PixelsAt(herb - Engine::Vector3{0, 0, 0.8f}));
  EXPECT_TRUE(StepUntil([&] { return !Part("Ingredient0").ActiveSelf(); }, 3, frameStep));

  DropIn("Ingredient1");
  EXPECT_TRUE(StepUntil([&] { return !Part("Ingredient1").ActiveSelf(); }, 3, frameStep));
  EXPECT_EQ(Phase().Value(), GameState::MixPotion) << "four herbs left fill the flask";
}

}  // namespace
