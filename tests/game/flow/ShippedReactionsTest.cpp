#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "base/core/ClassName.h"
#include "base/events/CameraTransitionEvent.h"
#include "base/events/CentralBus.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextField.h"
#include "game/brewing/Ingredient.h"
#include "game/brewing/IngredientEffect.h"
#include "game/brewing/MagicType.h"
#include "game/brewing/PotionData.h"
#include "game/customers/CustomerReaction.h"
#include "game/flow/LevelGenerator.h"
#include "game/ui/CurrencyCounter.h"
#include "game/ui/CurrencyCounterOverlay.h"
#include "game/ui/GameDonePanel.h"
#include "tests/game/flow/ShippedShop.h"

// The shipped customers' answers to every potion: the reaction made for its magic type, seen
// by the camera; the verdict on it; and a camera that no presented or falling object blinds.

namespace {

using Engine::Vector3;

// The reaction class each magic type gets, and the object below the customer that shows it
// (empty: the customer itself rises).
struct Answer {
  const char* magic;
  const char* reaction;
  const char* shows;
};

void PrintTo(const Answer& answer, std::ostream* out) {
  *out << answer.magic;
}

const Answer kAnswers[] = {
    {"Poison", "KnightPoisonReaction", "Body/Figure/Cloud"},
    {"Frog", "KnightPolyReaction", "Frog"},
    {"Fire", "NastyFireReaction", "Body/Figure/Fire"},
    {"Lightness", "FloatAwayReaction", ""},
    {"Glow", "GlowReaction", "Body/Figure/Glow"},
};

// The first customer of each shipped level: each level starts with a different kind.
constexpr int kLevelsWithEachKind[] = {1, 2, 3};

// The eight corners of every drawn mesh below `object`, in world space.
std::vector<Vector3> DrawnCorners(const Engine::SceneObject& object) {
  std::vector<Vector3> corners;
  for (const Engine::MeshRenderer* renderer :
       object.GetComponentsInChildren<Engine::MeshRenderer>()) {
    const Engine::Mesh* mesh = renderer->GetMesh();
    if (!mesh || !renderer->Enabled()) continue;
    const Engine::Bounds& bounds = mesh->GetBounds();
    const Engine::Matrix4x4 toWorld = renderer->GetTransform().LocalToWorldMatrix();
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                         corner & 4 ? 1.0f : -1.0f};
      corners.push_back(Vector3(toWorld * Engine::Vector4(bounds.center + sign * bounds.extents, 1)));
    }
  }
  return corners;
}

// Runs a customer's reaction to a type as the level does, from a routine of its own.
class ReactionRunner : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  Engine::Routine Run(Engine::Ref<Customer> customer, Engine::Ref<MagicType> magic, bool& ended) {
    co_await StartRoutine(customer->ReactCo(magic));
    ended = true;
  }
};

class ShippedReactions : public Testing::ShippedShop {
 protected:
  ShippedReactions() {
    Engine::Screen::SetSize(540, 1260);  // the narrowest phone
    Engine::RegisterClass<ReactionRunner>();
  }

  MagicType& Magic(const std::string& name) {
    return dynamic_cast<MagicType&>(*world.FindAsset(name));
  }

  // Opens the level and brings its first customer to the counter, seen as it drinks.
  Customer& CustomerAtCounter(int level) {
    OpenLevel(level);
    EXPECT_TRUE(StepUntilPhase(GameState::TakeOrder, 20));
    Tavik::Events::CameraTransitionEvent drink;
    drink.camera = "DrinkCam";
    drink.transition = Tavik::Events::CameraTransitionEvent::Transition::Cut;
    Tavik::Events::CentralBus::Raise(drink);
    Step(2, frameStep);
    return *CurrentLevel().CurrentCustomer();
  }

  // Whether the middle of every drawn part of the customer is on the screen, in front of the
  // camera; the first part out of view is named in `why`.
  bool InView(const Customer& customer, std::string& why) const {
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    for (const Engine::MeshRenderer* renderer :
         customer.GetComponentsInChildren<Engine::MeshRenderer>()) {
      if (!renderer->Enabled() || !renderer->GetMesh()) continue;
      const Vector3 middle = renderer->GetTransform().TransformPoint(renderer->GetMesh()->GetBounds().center);
      const Vector3 seen = camera->WorldToScreenPoint(middle);
      if (seen.z <= 0 || seen.x < 0 || seen.x > w || seen.y < 0 || seen.y > h) {
        why = renderer->GetSceneObject().Name() + " at (" + std::to_string(seen.x) + ", " +
              std::to_string(seen.y) + ")";
        return false;
      }
    }
    return true;
  }
};

// A shipped level, whose first customer is of a kind of its own, and a magic type.
using Case = std::tuple<int, Answer>;

class EachMagicType : public ShippedReactions, public ::testing::WithParamInterface<Case> {
 protected:
  // How far from the spot at the counter a customer's figure ends its reaction, so that the
  // next customer does not walk into it.
  static constexpr float kClearOfTheSpot = 0.6f;

  // Whether any part below `figure` is drawn (a customer turned into a frog draws none).
  static bool Shown(const Engine::Transform& figure) {
    for (const Engine::MeshRenderer* part : figure.GetComponentsInChildren<Engine::MeshRenderer>()) {
      if (part->Enabled() && part->GetSceneObject().ActiveInHierarchy()) return true;
    }
    return false;
  }
  static float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
  }
};

// Every kind of customer answers each magic type with the reaction made for it, which shows,
// stays in the camera's view from the first frame of it to the last and ends clear of the spot
// at the counter.
TEST_P(EachMagicType, EveryShippedCustomerReactsToItInView) {
  const auto& [level, answer] = GetParam();
  {
    Customer& customer = CustomerAtCounter(level);
    const std::string who =
        "level " + std::to_string(level) + " " + customer.GetSceneObject().Name();
    const float standing = customer.GetTransform().Position().y;
    const Vector3 spot = customer.GetTransform().Position();
    bool ended = false;
    ReactionRunner& runner = Create("Runner").AddComponent<ReactionRunner>();
    runner.StartRoutine(runner.Run(&customer, &Magic(answer.magic), ended));
    const CustomerReaction* ran = customer.LastReaction();
    ASSERT_NE(ran, nullptr) << who;
    EXPECT_EQ(Tavik::Base::ClassName(typeid(*ran)), answer.reaction) << who;
    EXPECT_EQ(customer.LastPotion(), &Magic(answer.magic)) << who;
    std::string why;
    while (!ended && Engine::Time::Now() < 60) {
      Step(1, frameStep);
      if (!InView(customer, why)) {
        ADD_FAILURE() << who << ": " << why << " out of view at " << Engine::Time::Now();
        break;
      }
    }
    EXPECT_TRUE(ended) << who;
    const Engine::Transform* figure = customer.GetTransform().Find("Body/Figure");
    if (figure && Shown(*figure)) {
      EXPECT_GT(HorizontalDistance(figure->Position(), spot), kClearOfTheSpot)
          << who << ": still stands where the next customer comes";
    }
    if (*answer.shows) {
      EXPECT_TRUE(customer.GetTransform().Find(answer.shows)->GetSceneObject().ActiveInHierarchy())
          << who;
    } else {
      EXPECT_GT(customer.GetTransform().Position().y, standing + 0.5f) << who;
    }
    Engine::Object::DestroyNow(runner.GetSceneObject());
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachMagicType,
                         ::testing::Combine(::testing::ValuesIn(kLevelsWithEachKind),
                                            ::testing::ValuesIn(kAnswers)),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "level" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).magic;
                         });

// A potion of any type but the one ordered pays nothing, and the customer says so, in the
// plain words of the shop, with a frown; the one ordered pleases it, without words.
class EachKind : public ShippedReactions, public ::testing::WithParamInterface<int> {
 protected:
  // A potion of `magic` alone, brewed from one herb made for it.
  PotionData PotionOf(MagicType& magic) {
    Engine::SceneObject& herb = Create("Herb");
    IngredientEffect& effect = herb.AddComponent<IngredientEffect>();
    effect.magic = &magic;
    effect.strength = 1;
    PotionData potion;  // the herb reads its effects as it wakes
    potion.AddIngredient(herb.AddComponent<Ingredient>());
    return potion;
  }
};

TEST_P(EachKind, EveryShippedCustomerPaysNothingForAWrongPotionAndSaysSo) {
  {
    const int level = GetParam();
    Customer& customer = CustomerAtCounter(level);
    const std::string who =
        "level " + std::to_string(level) + " " + customer.GetSceneObject().Name();
    const OrderData& order = *customer.GetOrder();
    for (const Answer& answer : kAnswers) {
      MagicType& magic = Magic(answer.magic);
      EXPECT_EQ(order.CoinsFor(PotionOf(magic)) > 0, &magic == order.Wants())
          << who << " " << answer.magic;
    }
    Engine::SceneObject& disappointed = customer.GetTransform().Find("Disappointed")->GetSceneObject();
    Engine::SceneObject& pleased = customer.GetTransform().Find("Pleased")->GetSceneObject();
    EXPECT_FALSE(disappointed.ActiveSelf()) << who;
    customer.ShowVerdict(false);
    EXPECT_TRUE(disappointed.ActiveInHierarchy()) << who;
    EXPECT_FALSE(pleased.ActiveSelf()) << who;
    const auto* words = disappointed.GetComponentInChildren<Engine::TextField>();
    ASSERT_NE(words, nullptr) << who;
    EXPECT_EQ(words->Text(), "That's not what I asked for!") << who;
    customer.ShowVerdict(true);
    EXPECT_TRUE(pleased.ActiveInHierarchy()) << who;
    EXPECT_EQ(pleased.GetComponentInChildren<Engine::TextField>(), nullptr) << who;
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachKind, ::testing::ValuesIn(kLevelsWithEachKind));

// Watches, at the start of every frame (the poses the last frame was drawn with), the flask in
// play and every body that falls, as the main camera sees them; and notes each customer's
// verdict.
class ClearView : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  const Level* level = nullptr;
  const Engine::Camera* camera = nullptr;
  std::vector<std::string> failures;
  std::map<std::string, std::string> verdicts;  // customer -> "Pleased" / "Disappointed"

 protected:
  void Update() override {
    if (!level || !camera) return;
    if (const Flask* flask = level->CurrentFlask()) Check(flask->GetSceneObject());
    for (const Engine::RigidBody* body : level->GetComponentsInChildren<Engine::RigidBody>()) {
      if (!body->IsKinematic()) Check(body->GetSceneObject());
    }
    if (const Customer* customer = level->CurrentCustomer()) {
      for (const char* verdict : {"Pleased", "Disappointed"})
        if (customer->GetTransform().Find(verdict)->GetSceneObject().ActiveSelf())
          verdicts[customer->GetSceneObject().Name()] = verdict;
    }
  }

 private:
  // All of it beyond the near plane, and its box on the screen under a quarter of it.
  void Check(const Engine::SceneObject& object) {
    const auto w = static_cast<float>(Engine::Screen::Width());
    const auto h = static_cast<float>(Engine::Screen::Height());
    float left = w, right = 0, bottom = h, top = 0;
    for (const Vector3& corner : DrawnCorners(object)) {
      const Vector3 seen = camera->WorldToScreenPoint(corner);
      if (seen.z <= camera->NearClipPlane()) {
        Fail(object, "within the near plane (depth " + std::to_string(seen.z) + ") at (" +
                       std::to_string(corner.x) + ", " + std::to_string(corner.y) + ", " +
                       std::to_string(corner.z) + ")");
        return;
      }
      left = std::min(left, std::clamp(seen.x, 0.0f, w));
      right = std::max(right, std::clamp(seen.x, 0.0f, w));
      bottom = std::min(bottom, std::clamp(seen.y, 0.0f, h));
      top = std::max(top, std::clamp(seen.y, 0.0f, h));
    }
    const float covered = std::max(0.0f, right - left) * std::max(0.0f, top - bottom);
    if (covered > 0.25f * w * h)
      Fail(object, "covers " + std::to_string(covered / (w * h)) + " of the screen");
  }

  void Fail(const Engine::SceneObject& object, const std::string& what) {
    if (failures.size() < 5)
      failures.push_back(object.Name() + " " + what + " at " + std::to_string(Engine::Time::Now()));
  }
};

// A shape the game is drawn in: a portrait window or phone fills it edge to edge, from 9:21
// to 3:4; a landscape window shows the game at 3:4.
struct Frame {
  const char* name;
  int width;
  int height;
};

const Frame kFrames[] = {
    {"9x21", 540, 1260}, {"9x19_5", 540, 1170}, {"9x16", 540, 960}, {"3x4", 720, 960}};

using DayAndFrame = std::tuple<int, Frame>;

class EachShippedDay : public ShippedReactions, public ::testing::WithParamInterface<DayAndFrame> {
 protected:
  EachShippedDay() {
    const Frame& frame = std::get<1>(GetParam());
    Engine::Screen::SetSize(frame.width, frame.height);
    frameStep = 1.0f / 60;  // a window's frames: no pose of a quick move goes unseen
  }
};

// Served from the first customer to the last, nothing presented, handed over or dropped comes
// near enough to the camera to blur over the picture; the shelf-order herbs please those whose
// order they brew and disappoint the others.
TEST_P(EachShippedDay, NoPresentedOrFallingObjectBlindsTheCamera) {
  Engine::RegisterClass<ClearView>();
  ClearView& view = Create("ClearView").AddComponent<ClearView>();
  OpenLevel(std::get<0>(GetParam()));
  view.level = &CurrentLevel();
  view.camera = camera;
  ServeEveryone();
  ASSERT_TRUE(StepUntil([&] { return Phase().Value() == GameState::GameDone ||
                                     Phase().Value() == GameState::GameOver; },
                        30, frameStep));
  for (const std::string& failure : view.failures)
    ADD_FAILURE() << failure;
  const auto customers = CurrentLevel().GetComponentsInChildren<Customer>(true);
  int pleased = 0;
  for (const Customer* customer : customers) {
    const std::string& name = customer->GetSceneObject().Name();
    const auto seen = view.verdicts.find(name);
    ASSERT_NE(seen, view.verdicts.end()) << name << " showed no verdict";
    pleased += seen->second == "Pleased";
  }
  EXPECT_EQ(pleased * 10, CurrentLevel().Coins());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachShippedDay,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::ValuesIn(kFrames)),
                         [](const ::testing::TestParamInfo<DayAndFrame>& info) {
                           return "day" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

// Notes, after the frame's routines and tweens, what is still going on in the frame the day's
// end panel is first on show: the last customer's verdict, which the level takes away once the
// reaction is over, and the coin counter, which counts until its last burst has landed.
class EndWatch : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
  const Level* level = nullptr;
  bool panelSeen = false;
  bool reactionStarted = false, verdictUp = false, coinsCounting = false;

 protected:
  void AfterUpdate() override {
    if (!level || panelSeen) return;
    Tavik::Base::UiManager& ui = *Tavik::Base::UiManager::Instance();
    const Tavik::Base::BasePanel* panel = ui.GetCurrentPanel();
    if (!dynamic_cast<const GameDonePanel*>(panel) && !dynamic_cast<const GameOverPanel*>(panel))
      return;
    panelSeen = true;
    if (const Customer* last = level->CurrentCustomer()) {
      reactionStarted = last->LastReaction() != nullptr;
      for (const char* verdict : {"Pleased", "Disappointed"})
        verdictUp |= last->GetTransform().Find(verdict)->GetSceneObject().ActiveSelf();
    }
    const auto* overlay = ui.GetOverlay<CurrencyCounterOverlay>();
    const auto* counter = overlay ? overlay->GetComponentInChildren<CurrencyCounter>() : nullptr;
    coinsCounting = counter && counter->IsCounting();
  }
};

class EachDayEnd : public ShippedReactions, public ::testing::WithParamInterface<int> {};

// The day's end panel comes once the last customer's reaction is over and every coin paid has
// landed on the counter: it cuts nothing short. Served with the herbs in shelf order, the first
// day is won and the next two are lost, so both panels are seen.
TEST_P(EachDayEnd, TheEndPanelWaitsForTheLastReactionAndItsCoins) {
  Engine::RegisterClass<EndWatch>();
  EndWatch& watch = Create("EndWatch").AddComponent<EndWatch>();
  OpenLevel(GetParam());
  watch.level = &CurrentLevel();
  ServeEveryone();
  ASSERT_TRUE(StepUntil([&] { return watch.panelSeen; }, 30, frameStep));
  EXPECT_TRUE(watch.reactionStarted);
  EXPECT_FALSE(watch.verdictUp) << "the last reaction was still playing";
  EXPECT_FALSE(watch.coinsCounting) << "coins were still flying to the counter";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachDayEnd, ::testing::Values(1, 2, 3));

}  // namespace
