#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/game/ui/CoinsWorld.h"
#include "tests/support/CaseName.h"
#include "tests/support/MathExpectations.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// One reward: the counter shows `start`, the template's coins are worth `value`, and
// `coins` coins burst in front of the counter. Only the first `hits` particles may reach it
// (-1: all of them); with an `endTotal` the reward promises that total itself.
struct RewardCase {
  const char* name;
  int32_t start, coins, value, endTotal, hits;
  int32_t peak, settled;  // the most the counter shows while counting, and where it ends
};
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << c.name;
}

class RewardTest : public Testing::CoinsWorld, public ::testing::WithParamInterface<RewardCase> {
 protected:
  RewardTest() : CoinsWorld(GetParam().value) {}
};

TEST_P(RewardTest, TheCountClimbsWithTheHitsAndSettlesOnThePromisedTotal) {
  const RewardCase& c = GetParam();
  counter->SetValue(c.start);
  if (c.hits == 0) Box().SetEnabled(false);
  if (c.endTotal < 0) {
    counter->RewardCoins(InFrontOfCounter(), c.coins);
  } else {
    counter->RewardCoins(InFrontOfCounter(), c.coins, c.endTotal);
  }
  EXPECT_EQ(starts.count, 1);
  EXPECT_TRUE(counter->IsCounting());
  EXPECT_EQ(Bursts(), 1);

  int64_t peak = c.start;
  const int64_t stopAt = static_cast<int64_t>(c.start) + static_cast<int64_t>(c.hits) * c.value;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!counter->IsCounting()) return true;
        peak = std::max<int64_t>(peak, std::stoll(Shown()));
        if (c.hits > 0 && peak == stopAt) Box().SetEnabled(false);  // the rest miss
        return false;
      },
      8.0, kStep));
  EXPECT_EQ(peak, c.peak);
  EXPECT_EQ(Shown(), std::to_string(c.settled));
  EXPECT_EQ(dones.count, 1);
  EXPECT_EQ(starts.count, 1);
  Step();
  EXPECT_EQ(Bursts(), 0) << "the burst is gone once retired";
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardTest,
    ::testing::Values(
        // 100 + 10 x 5 = 150 promised; 8 hits climb to 140, the retired burst makes it 150.
        RewardCase{"eight_of_ten_hit", 100, 10, 5, -1, 8, 140, 150},
        // All count + 2 particles of the burst hit: the number overshoots and comes back.
        RewardCase{"every_particle_hits", 0, 3, 2, -1, -1, 10, 6},
        RewardCase{"every_particle_misses", 7, 4, 3, -1, 0, 7, 19},
        RewardCase{"a_total_given", 0, 2, 1, 1000, -1, 4, 1000},
        // Sums past what the counter holds stop at its top.
        RewardCase{"sums_past_the_top", kMost - 1, 1, 5, -1, -1, kMost, kMost}),
    Testing::CaseName());

class CurrencyCounterTest : public Testing::CoinsWorld {};

TEST_F(CurrencyCounterTest, ALaterRewardWhileCountingSetsTheTotalAndStartsNoNewCount) {
  counter->SetValue(0);
  counter->RewardCoins(InFrontOfCounter(), 10);
  StepFor(0.5, kStep);
  counter->RewardCoins(InFrontOfCounter(), 2, 500);
  EXPECT_EQ(starts.count, 1);
  EXPECT_EQ(Bursts(), 2);
  ASSERT_TRUE(StepUntil([&] { return !counter->IsCounting(); }, 8.0, kStep));
  EXPECT_EQ(Shown(), "500");
  EXPECT_EQ(dones.count, 1);
}

TEST_F(CurrencyCounterTest, IdleItChangesNothingAndIgnoresParticlesOfOtherSystems) {
  counter->SetValue(42);
  Engine::SceneObject& gun = FromJson(
      R"({"name": "Gun", "components": [{"type": "ParticleSystem", "duration": 0.5,
        "looping": false, "rateOverTime": 20, "startSpeed": 20, "startSize": 0.01,
        "shape": {"type": "Cone", "radius": 0, "angle": 0},
        "collision": {"enabled": true, "collidesWith": 32}}]})");
  gun.GetTransform().SetPosition(InFrontOfCounter());
  StepFor(1.0, kStep);
  // Its particles hit the counter and died there, long before their lifetime was over.
  EXPECT_EQ(gun.GetComponent<Engine::ParticleSystem>()->ParticleCount(), 0);
  EXPECT_FALSE(gun.GetComponent<Engine::ParticleSystem>()->IsPlaying());
  EXPECT_EQ(Shown(), "42");
  EXPECT_EQ(dones.count, 0);
  EXPECT_FALSE(counter->IsCounting());
}

TEST_F(CurrencyCounterTest, DisablingDestroysTheBurstsAndLeavesTheCountRunning) {
  counter->SetValue(10);
  counter->RewardCoins(InFrontOfCounter(), 10);
  StepFor(0.5, kStep);
  const std::string shown = Shown();
  counter->SetEnabled(false);
  Step();
  EXPECT_EQ(Bursts(), 0);
  EXPECT_TRUE(counter->IsCounting());
  counter->SetEnabled(true);
  StepFor(1.0, kStep);
  EXPECT_TRUE(counter->IsCounting()) << "nothing to retire: no settling";
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(dones.count, 0);
  // The next reward runs out and settles.
  counter->RewardCoins(InFrontOfCounter(), 1, 77);
  EXPECT_EQ(starts.count, 1);
  ASSERT_TRUE(StepUntil([&] { return !counter->IsCounting(); }, 8.0, kStep));
  EXPECT_EQ(Shown(), "77");
  EXPECT_EQ(dones.count, 1);
}

TEST_F(CurrencyCounterTest, InitSetsTheRateAndTheMostParticlesFromTheCoinsAndTheDuration) {
  struct Case {
    std::string name;
    int32_t count;
    float duration;
    float rate;
    int32_t most;
  };
  const std::vector<Case> cases = {
      {"ten over two seconds", 10, 2.0f, 6.0f, 10},
      {"none", 0, 0.5f, 4.0f, 0},
      {"no duration emits nothing", 10, 0.0f, 0.0f, 10},
      {"the most coins", kMost, 1.0f, 2147483649.0f, kMost},
  };
  for (const Case& c : cases) {
    CurrencyExplosion& burst = Engine::Instantiate(*coins);
    auto& system = *burst.GetComponent<Engine::ParticleSystem>();
    system.duration = c.duration;
    burst.Init(c.count);
    EXPECT_FLOAT_EQ(system.rateOverTime, c.rate) << c.name;
    EXPECT_EQ(system.maxParticles, c.most) << c.name;
    Engine::Object::DestroyNow(burst.GetSceneObject());
  }
}

// Single coins shot from the camera's eye through points of the screen.
class CounterColliderTest : public Testing::CoinsWorld {
 protected:
  CounterColliderTest() {
    shot = TemplateFromJson(BurstJson("Shot", 1, 0.05f, 100.0f, 0.3f))
               .GetComponent<CurrencyExplosion>();
  }

  // The coins of one shot through each point that reach the counter.
  int Volley(const std::vector<Vector2>& pixels) {
    counter->SetValue(0);
    std::vector<CurrencyExplosion*> shots;
    for (const Vector2& at : pixels) {
      const Vector3 target = camera->ScreenToWorldPoint({at.x, at.y, 10.0f});
      CurrencyExplosion& one =
          Engine::Instantiate(*shot, nullptr, Vector3{0, 0, 0}, Engine::LookRotation(target));
      one.Init(1);  // one particle: the others find the pool full while it flies
      shots.push_back(&one);
    }
    EXPECT_TRUE(StepUntil(
        [&] { return std::all_of(shots.begin(), shots.end(), [](auto* s) { return s->Done(); }); },
        2.0, kStep));
    for (CurrencyExplosion* one : shots)
      Engine::Object::DestroyNow(one->GetSceneObject());
    return std::stoi(Shown());
  }

  // Points 5% of the size inside (or, with -1, outside) each corner of the counter as drawn.
  std::vector<Vector2> NearCorners(float inward) const {
    const Engine::Rect canvasRect = counter->GetComponent<Engine::RectTransform>()->CanvasRect();
    const float scale = UiCanvas().ScaleFactor();
    const Vector2 min = Vector2{canvasRect.x, canvasRect.y} * scale;
    const Vector2 size = canvasRect.Size() * scale;
    std::vector<Vector2> points;
    for (const Vector2& corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
      const Vector2 towardsMiddle = Vector2{0.5f, 0.5f} - corner;
      points.push_back(min + size * (corner + towardsMiddle * (0.1f * inward)));
    }
    return points;
  }

  CurrencyExplosion* shot = nullptr;
};

TEST_F(CounterColliderTest, CoinsHitTheCounterWhereverItIsDrawnOnEveryScreenShape) {
  struct Case {
    std::string name;
    int width, height;
  };
  const std::vector<Case> cases = {{"9:21", 1080, 2520}, {"9:16", 1080, 1920}, {"3:4", 1200, 1600}};
  for (const Case& c : cases) {
    Engine::Screen::SetSize(c.width, c.height);
    Step(2, kStep);
    EXPECT_EQ(Volley(NearCorners(1.0f)), 4) << c.name << ": 5% inside each corner";
    EXPECT_EQ(Volley(NearCorners(-1.0f)), 0) << c.name << ": 5% outside each corner";
    Testing::ExpectNear(UiCanvas().GetTransform().LossyScale(), {1, 1, 1});
  }
}

// The UI camera draws the canvas but is not the main camera: the shop's camera, off to the
// side and turned, is.
class CounterOverlayTest : public Testing::CoinsWorld {
 protected:
  CounterOverlayTest() {
    UiCanvas().SetWorldCamera(camera);
    camera->SetIsMain(false);
    Engine::SceneObject& shopObject = Create("ShopCamera");
    shopObject.GetTransform().SetPositionAndRotation({3, 2, -4}, Engine::Euler({10, -20, 0}));
    shop = &shopObject.AddComponent<Engine::Camera>();
    Engine::SceneObject& otherObject = Create("OtherCamera");
    otherObject.GetTransform().SetPosition({-5, 0, 0});
    other = &otherObject.AddComponent<Engine::Camera>();
    other->SetIsMain(false);
  }

  // Where the burst of a reward through the overlay is made.
  Vector3 BurstPlace(const Engine::Camera* cam) {
    Screen<CurrencyCounterOverlay>().RewardCoins(kSpot, 1, cam);
    Engine::Transform* last = nullptr;
    for (Engine::Transform* child : counter->GetTransform().Parent()->Children())
      last = child;
    return last->Position();
  }

  static constexpr Vector3 kSpot{0.5f, 1.0f, 6.0f};
  Engine::Camera* shop = nullptr;
  Engine::Camera* other = nullptr;
};

TEST_F(CounterOverlayTest, ARewardBurstsOnTheCanvasWhereTheMainCameraSeesItsPlace) {
  ASSERT_EQ(Engine::Camera::Main(), shop);
  const Vector3 place = BurstPlace(nullptr);
  Testing::ExpectNear(place, BurstPlace(shop));
  EXPECT_GT(glm::distance(place, BurstPlace(other)), 0.1f);
  // The UI camera sees the burst where the shop's camera sees the spot, on the canvas plane.
  const Vector3 seen = camera->WorldToScreenPoint(place);
  const Vector3 spot = shop->WorldToScreenPoint(kSpot);
  EXPECT_NEAR(seen.x, spot.x, 1e-2f);
  EXPECT_NEAR(seen.y, spot.y, 1e-2f);
  EXPECT_NEAR(glm::distance(place, camera->ScreenPointToRay({seen.x, seen.y}).Origin()), 10.0f,
              1e-3f);
  // The overlay passes its count on.
  Screen<CurrencyCounterOverlay>().SetCount(31);
  EXPECT_EQ(Shown(), "31");
}

}  // namespace
