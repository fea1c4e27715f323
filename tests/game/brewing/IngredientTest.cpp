/*
 * Checks what an Ingredient does when it is let go and when it falls out of the shop.
 * HoldAndRelease calls the deselect handler directly, with no touch selector in the world, and the
 * handler either throws the ingredient into the cauldron below or announces a drop on the bus.
 * Tests then read the body's velocity, the bus log and the cauldron's reports.
 */
#include "game/brewing/Ingredient.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/RigidBody.h"
#include "tests/game/brewing/BrewingWorld.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Testing::Strings;

class IngredientTest : public Testing::BrewingWorld {
 protected:
  IngredientTest() { Cauldron(); }

  // Lets go of a held ingredient the way the touch selection does, after one physics step
  // has placed everything.
  Engine::RigidBody& HoldAndRelease(SceneObject& ingredient) {
    StepPhysics();
    IngredientOf(ingredient).OnDeselectedHandler({});
    return *ingredient.GetComponent<Engine::RigidBody>();
  }

  // A trigger box like the cauldron's, at x = 6 on layer 4.
  void AddOtherTrigger() {
    // Layer 4 is the one that a mask of plain 16 selects, because 1 << 4 is 16, while the
    // cauldron's layer needs 1 << 16.
    FromJson(R"({"name": "Puddle", "layer": 4, "position": [6, 0, 0], "components": [
        {"type": "BoxCollider", "size": [2, 1, 2], "isTrigger": true}]})");
  }
};

struct DropCase {
  const char* name;
  Vector3 at;  // the centre of mass when released
  bool thrown;
};

void PrintTo(const DropCase& c, std::ostream* os) {
  *os << c.name;
}

class IngredientDropTest : public IngredientTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(IngredientDropTest, ReleasedAboveTheCauldronItIsThrownInElseItIsDropped) {
  // A trigger on layer 4: a mask of the layer number 16 itself, not its bit, would hit it.
  AddOtherTrigger();
  SceneObject& ingredient = IngredientAt("Root", GetParam().at);

  Engine::RigidBody& body = HoldAndRelease(ingredient);

  EXPECT_FALSE(body.IsKinematic());
  if (GetParam().thrown) {
    // No step has run since the release, so gravity has not yet changed the throw's speed and it
    // can be compared exactly.
    EXPECT_EQ(body.Velocity(), Vector3(0, -3, 0));
    EXPECT_EQ(bus.events, Strings{});
  } else {
    EXPECT_EQ(body.Velocity(), Vector3(0, 0, 0)) << "a dropped ingredient falls as it is";
    EXPECT_EQ(bus.events, Strings{"dropped:Root"});
    // Five steps are 0.1 s, which under Earth's gravity gives about -1, between the two bounds and
    // well short of the throw's -3.
    StepPhysics(5);
    EXPECT_LT(body.Velocity().y, -0.5f) << "and gravity takes it";
    EXPECT_GT(body.Velocity().y, -3.0f);
  }
}

// The heights are written as the cauldron's top, 0.5, plus a distance: 4.9 above it is within
// reach and 5.2 is not. The rim is at x = 1, so a release at 1.05 counts only because the probe
// has a width, and at 1.5 it misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, IngredientDropTest,
    ::testing::Values(DropCase{"WithinReach", {0, 0.5f + 4.9f, 0}, true},
                      DropCase{"TheProbesRadiusOverTheRim", {1.05f, 2, 0}, true},
                      DropCase{"BeyondReachAndProbeRadius", {0, 0.5f + 5.2f, 0}, false},
                      DropCase{"BesideTheCauldron", {1.5f, 2, 0}, false},
                      DropCase{"AboveATriggerOnAnotherLayer", {6, 2, 0}, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(IngredientTest, AThrownIngredientIsAddedOncePerColliderOfItsBodyAndThenFallsOut) {
  struct Case {
    const char* name;
    bool twoColliders;
    size_t added;
  };
  for (const Case& c : {Case{"one collider", false, 1}, Case{"two colliders", true, 2}}) {
    SCOPED_TRACE(c.name);
    reports.clear();
    // The ingredient takes the case's name, so its reports read "added:one collider" or "added:two
    // colliders".
    SceneObject& ingredient = IngredientAt(c.name, {0, 0.5f + 4.9f, 0}, {{"X", 1}}, c.twoColliders);
    HoldAndRelease(ingredient);

    ASSERT_TRUE(StepUntil([&] { return !ingredient.ActiveSelf(); }, 5.0, kStep));
    EXPECT_EQ(Count("added:" + std::string(c.name)), c.added);
    EXPECT_TRUE(bus.events.empty());
    // Removed so that it is not in the world during the next case.
    Engine::Object::DestroyNow(ingredient);
  }
}

// The limit itself is still allowed: -5 stays and -5.001 goes. The ingredient is kinematic and so
// does not fall by itself, which keeps its height exact. Moving it changes nothing until the next
// step makes the check.
TEST_F(IngredientTest, TheFallOutGuardSwitchesItOffInTheFrameAfterItIsBelowMinusFive) {
  SceneObject& ingredient = IngredientAt("Potato", {10, -5, 0});
  Step();
  EXPECT_TRUE(ingredient.ActiveSelf()) << "at -5 it is still in the shop";

  ingredient.GetTransform().SetPosition({10, -5.001f, 0});
  EXPECT_TRUE(ingredient.ActiveSelf());
  Step();
  EXPECT_FALSE(ingredient.ActiveSelf());
}

}  // namespace
