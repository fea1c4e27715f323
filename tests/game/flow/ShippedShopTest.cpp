#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/ContentStore.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiInput.h"
#include "game/autoplay/ShopView.h"
#include "game/brewing/Flask.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/IngredientEffect.h"
#include "game/customers/Customer.h"
#include "game/customers/KnightDebris.h"
#include "game/customers/KnightPoisonReaction.h"
#include "game/customers/KnightPolyReaction.h"
#include "game/customers/NastyFireReaction.h"
#include "game/customers/OrderData.h"
#include "game/flow/Level.h"
#include "game/flow/LevelGenerator.h"
#include "game/ui/DayMapPanel.h"
#include "game/ui/GameDonePanel.h"
#include "tests/game/flow/ShippedShop.h"

// The game as shipped: the content folder with its loading and main scenes, the room, the
// level templates and the screens, played through the pointer alone.

namespace {

using Testing::ShippedShop;
using Phases = std::vector<GameState>;

// The map of days comes first; the day chosen there opens with its card.
TEST_F(ShippedShop, TheLoadingSceneStartsTheMainSceneInItsPlaceWithTheMapOfDays) {
  ASSERT_TRUE(Engine::Scenes::Load("Loading"));
  const auto mainAlone = [&] {
    return world.LoadedScenes().size() == 1 && world.LoadedScenes().front()->Name() == "Main";
  };
  ASSERT_TRUE(StepUntil(mainAlone, 5, frameStep));
  Step(2, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::Start);
  EXPECT_EQ(Mode().CurrentLevel(), nullptr);
  EXPECT_NE(Tavik::Base::UiManager::Instance()->GetCurrentPanelAs<DayMapPanel>(), nullptr);
  camera = Engine::Camera::Main();
  ui = &Tavik::Base::UiManager::Instance()->GetSceneObject();
  OpenTheDay();
  Step(2, frameStep);
  EXPECT_EQ(Phase().Value(), GameState::CustomerEnter);
  EXPECT_NE(Mode().CurrentLevel(), nullptr);
}

TEST_F(ShippedShop, EveryTemplateInstantiates) {
  Engine::SceneObject& holder = Create("Holder");
  holder.SetActive(false);  // made, not run
  for (const char* folder : {"levels", "screens", "input"}) {
    for (const std::string& name : TemplateNames(folder)) {
      // The names are the file names without extension, so a template registered under a name
      // other than its file's fails here.
      Engine::SceneObject* original = world.Service<Engine::ContentStore>().FindTemplate(name);
      ASSERT_NE(original, nullptr) << name;
      Engine::SceneObject& made = Engine::Instantiate(*original, &holder.GetTransform());
      EXPECT_EQ(made.Name(), name);
      Engine::Object::DestroyNow(made);
    }
  }
}

// The level templates in playing order, up to the one the list repeats with.
std::vector<const Level*> Days(const LevelGenerator& generator) {
  std::vector<const Level*> days = {&generator.GetLevelFab(1)};
  while (&generator.GetLevelFab(static_cast<int32_t>(days.size()) + 1) != days.front())
    days.push_back(&generator.GetLevelFab(static_cast<int32_t>(days.size()) + 1));
  return days;
}

// What tells one kind of herb from another: its effects, in order (read from its parts, as a
// template's herb has not gathered them).
std::vector<std::pair<const MagicType*, int32_t>> Kind(const Ingredient& herb) {
  std::vector<std::pair<const MagicType*, int32_t>> kind;
  for (const IngredientEffect* effect : herb.GetComponentsInChildren<IngredientEffect>(true))
    kind.emplace_back(effect->magic.Get(), effect->strength);
  return kind;
}

// The campaign: twenty days and more, from one customer at two flasks and two kinds of herb to
// five customers at five flasks; orders that avoid a type and herbs of mixed effects come in on
// the way; each day has a name and a goal, with the coins for more stars at or above it; after
// the last day the list starts again.
TEST_F(ShippedShop, TheDaysGrowFromOneCustomerToFiveAndEachHasANameAndAGoal) {
  const std::vector<const Level*> days = Days(dynamic_cast<LevelGenerator&>(*world.FindAsset("Levels")));
  ASSERT_GE(days.size(), 20u);
  size_t customersBefore = 0, flasksBefore = 0;
  bool avoids = false, mixed = false;
  for (size_t i = 0; i < days.size(); ++i) {
    const Level& day = *days[i];
    const std::string at = "day " + std::to_string(i + 1) + " " + day.Name();
    const size_t customers = day.GetComponentsInChildren<Customer>(true).size();
    const size_t flasks = day.GetComponentsInChildren<Flask>(true).size();
    EXPECT_GE(customers, customersBefore) << at;
    EXPECT_GE(flasks, flasksBefore) << at;
    EXPECT_LE(customers, flasks) << at;
    customersBefore = customers;
    flasksBefore = flasks;
    EXPECT_FALSE(day.DayName().empty()) << at;
    EXPECT_GT(day.CoinGoal(), 0) << at;
    EXPECT_GE(day.Stars().twoStarCoins, day.CoinGoal()) << at;
    EXPECT_GE(day.Stars().threeStarCoins, day.Stars().twoStarCoins) << at;
    for (const Customer* customer : day.GetComponentsInChildren<Customer>(true))
      avoids = avoids || customer->GetOrder()->Avoids();
    for (const Ingredient* herb : day.GetComponentsInChildren<Ingredient>(true))
      mixed = mixed || Kind(*herb).size() > 1;
  }
  EXPECT_EQ(days.front()->GetComponentsInChildren<Customer>(true).size(), 1u);
  EXPECT_EQ(days.front()->GetComponentsInChildren<Flask>(true).size(), 2u);
  EXPECT_EQ(customersBefore, 5u);
  EXPECT_EQ(flasksBefore, 5u);
  EXPECT_TRUE(avoids) << "some order names a type to avoid";
  EXPECT_TRUE(mixed) << "some herb has mixed effects";
  std::vector<std::vector<std::pair<const MagicType*, int32_t>>> firstKinds;
  for (const Ingredient* herb : days.front()->GetComponentsInChildren<Ingredient>(true)) {
    if (std::find(firstKinds.begin(), firstKinds.end(), Kind(*herb)) == firstKinds.end())
      firstKinds.push_back(Kind(*herb));
  }
  EXPECT_EQ(firstKinds.size(), 2u) << "the first day has two kinds of herb";
}

// Every herb of every day lies wholly on one of the two shelves: none hangs over an edge.
TEST_F(ShippedShop, EveryHerbOfEveryDayLiesWhollyOnAShelf) {
  OpenLevel(1);
  std::vector<const Engine::BoxCollider*> shelves;
  for (const Engine::BoxCollider* box : world.FindAll<Engine::BoxCollider>()) {
    const std::string& name = box->GetSceneObject().Name();
    if (name == "LowShelf" || name == "HighShelf") shelves.push_back(box);
  }
  ASSERT_EQ(shelves.size(), 2u);
  for (const Level* day : Days(dynamic_cast<LevelGenerator&>(*world.FindAsset("Levels")))) {
    for (const Ingredient* herb : day->GetComponentsInChildren<Ingredient>(true)) {
      const Engine::Vector3 at = herb->GetTransform().LocalPosition();
      const float r = herb->GetComponent<Engine::SphereCollider>()->Radius();
      const bool onOne = std::any_of(shelves.begin(), shelves.end(), [&](const Engine::BoxCollider* shelf) {
        const Engine::Vector3 middle = shelf->GetTransform().Position();
        const Engine::Vector3 half = shelf->Size() * 0.5f;
        return std::abs(at.x - middle.x) + r <= half.x && std::abs(at.z - middle.z) <= half.z &&
               at.y > middle.y + half.y;
      });
      EXPECT_TRUE(onOne) << day->Name() << "/" << herb->Name() << " at " << at.x << ", " << at.y << ", "
                         << at.z;
    }
  }
}

class ShippedLevel : public ShippedShop, public ::testing::WithParamInterface<int> {};

// Served with the herbs in shelf order, whatever they brew, every customer of the first days
// drinks and reacts, and the coins the potions earned decide how the day ends.
TEST_P(ShippedLevel, PlaysFromStartToItsEndThroughThePointer) {
  OpenLevel(GetParam());
  const size_t customers = CurrentLevel().GetComponentsInChildren<Customer>(true).size();
  ServeEveryone();
  ASSERT_TRUE(StepUntil([&] { return Phase().Value() == GameState::GameDone ||
                                     Phase().Value() == GameState::GameOver; }, 20, frameStep));
  const GameState end = Phase().Value();
  EXPECT_EQ(end, CurrentLevel().Coins() >= CurrentLevel().CoinGoal() ? GameState::GameDone
                                                                     : GameState::GameOver);
  // The map of days is shown at the phase Start, and the day set up from it starts it again.
  Phases expected = {GameState::Start, GameState::Start};
  for (size_t i = 0; i < customers; ++i) {
    expected.insert(expected.end(),
                    {GameState::CustomerEnter, GameState::TakeOrder, GameState::PickFlask,
                     GameState::FillFlask, GameState::MixPotion, GameState::AllIngredientsAdded});
  }
  expected.push_back(end);
  EXPECT_EQ(PhasesSeen(), expected);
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

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shape.
// Without it a failing case would print the raw bytes of its parameter.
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
      const Engine::Rect drawn = element.GetComponent<Engine::RectTransform>()->ScreenRect();
      const Engine::Vector2 low{drawn.x, drawn.y};
      const Engine::Vector2 high{drawn.x + drawn.width, drawn.y + drawn.height};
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

// A day played on a screen of a shape.
using DayOnShape = std::tuple<int, Shape>;

class ShippedShelfInReach : public ShippedShop, public ::testing::WithParamInterface<DayOnShape> {};

// While a flask is being filled, every herb on the shelf shows where a finger can press it:
// its middle on the screen, a little in from the edges, under no part of the interface that
// takes presses (the label, the order, the buttons) and not hidden by the hint's banner.
TEST_P(ShippedShelfInReach, EveryHerbCanBePressedWhileTheFlaskFills) {
  const auto [day, shape] = GetParam();
  Engine::Screen::SetSize(shape.width, shape.height);
  OpenLevel(day);
  TakeOrder();
  ASSERT_TRUE(StepUntilPhase(GameState::PickFlask));
  PickFlask("Flask0");
  StepFor(1.5, frameStep);
  const auto w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
  const float margin = 0.02f * w;
  const Engine::UiInput& input = *world.FindService<Engine::UiInput>();
  const Engine::Transform* hintBanner = ui->GetTransform().Find("MixPotionOverlay/Hint");
  ASSERT_NE(hintBanner, nullptr);
  const Engine::Rect hint = hintBanner->GetComponent<Engine::RectTransform>()->ScreenRect();
  for (const Ingredient* herb : CurrentLevel().GetComponentsInChildren<Ingredient>()) {
    const Engine::Vector3 screen =
        camera->WorldToScreenPoint(ShopView::AimPoint(herb->GetSceneObject()));
    const std::string where = herb->Name() + " at (" + std::to_string(screen.x) + ", " +
                              std::to_string(screen.y) + ")";
    EXPECT_TRUE(screen.z > 0 && screen.x >= margin && screen.x <= w - margin &&
                screen.y >= margin && screen.y <= h - margin)
        << where << " is off the screen";
    if (const Engine::Graphic* over = input.Raycast({screen.x, screen.y}))
      ADD_FAILURE() << where << " is under " << over->GetSceneObject().Name();
    EXPECT_FALSE(hint.Contains({screen.x, screen.y})) << where << " is under the hint";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDayOnEveryShape, ShippedShelfInReach,
    ::testing::Combine(::testing::Range(1, 21),
                       ::testing::Values(Shape{540, 1260}, Shape{540, 960}, Shape{720, 960})),
    [](const ::testing::TestParamInfo<DayOnShape>& info) {
      const Shape& shape = std::get<1>(info.param);
      return "day" + std::to_string(std::get<0>(info.param)) + "_" + std::to_string(shape.width) +
             "x" + std::to_string(shape.height);
    });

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
  // Kept from before the press, because the herb moves once it is held, while the drag and the
  // release must aim at one fixed point.
  const Engine::Vector3 herb = Part("Ingredient0").GetTransform().Position();
  Press(PixelsAt(herb));
  PointAt(PixelsAt(herb - Engine::Vector3{0, 0, 0.8f}));  // off the counter's front edge
  Step(5, frameStep);
  Release(PixelsAt(herb - Engine::Vector3{0, 0, 0.8f}));
  EXPECT_TRUE(StepUntil([&] { return !Part("Ingredient0").ActiveSelf(); }, 3, frameStep));

  // DropIn returns once the level has counted the herb as added; only after that is it expected to
  // fall through and vanish.
  DropIn("Ingredient1");
  EXPECT_TRUE(StepUntil([&] { return !Part("Ingredient1").ActiveSelf(); }, 3, frameStep));
  // One herb is lost and one is in, yet the phase must stay here and not turn to GameOver.
  EXPECT_EQ(Phase().Value(), GameState::MixPotion) << "four herbs left fill the flask";
}

}  // namespace
