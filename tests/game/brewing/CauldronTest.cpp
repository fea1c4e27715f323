/*
 * Drives bodies through the cauldron's trigger volume and the sensor above it, and checks which
 * reports come out. Bodies start far away and are moved by setting their position and running a
 * physics step; contacts reach the Cauldron component, whose events the recorder writes into the
 * shared `reports`. The parameterized test covers entering the volume and the splash animation.
 * The last test covers the sensor and the shine, clearing `reports` before every move.
 */
#include "game/brewing/Cauldron.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/AnimationController.h"
#include "tests/game/brewing/BrewingWorld.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Testing::Strings;

// The volume and the sensor both end at x = 1, so a body here touches neither.
constexpr Vector3 kAway{10, 0, 0};
// A ball of radius 0.2 here reaches only y = 0.2, below the sensor's lower edge at 0.5, so no
// detection mixes with the additions.
constexpr Vector3 kInVolume{0, 0, 0};
constexpr Vector3 kAbove{0, 1.5f, 0};  // in the sensor's box

class CauldronTest : public Testing::BrewingWorld {
 protected:
  // Cauldron() is the base fixture's builder, which hides the component class of the same name
  // here. The base is built first, so the game's types are registered by then.
  CauldronTest() : cauldron(Cauldron()) {}

  // Moves a kinematic object and runs the physics step that takes it there.
  void MoveTo(SceneObject& object, const Vector3& to) {
    object.GetTransform().SetPosition(to);
    StepPhysics();
  }
  bool ShineShown() const {
    return cauldron.GetTransform().Find("Shine")->GetSceneObject().ActiveSelf();
  }
  std::string CauldronState() const {
    return cauldron.GetComponent<Engine::AnimationController>()->CurrentStateName();
  }
  // A kinematic ball on the ingredients' layer with no ingredient on it.
  SceneObject& Pebble(const Vector3& at) {
    SceneObject& pebble = FromJson(R"({"name": "Pebble", "layer": 10, "components": [
        {"type": "SphereCollider", "radius": 0.2}, {"type": "RigidBody", "isKinematic": true}]})");
    pebble.GetTransform().SetPosition(at);
    return pebble;
  }
  // A kinematic body whose one collider is on a child that carries an Ingredient.
  SceneObject& Crate(const Vector3& at) {
    // The Ingredient sits on the lid while the RigidBody sits on the crate, so a lookup on the
    // body's own object finds none.
    SceneObject& crate = FromJson(R"({"name": "Crate", "layer": 10, "components": [
        {"type": "RigidBody", "isKinematic": true}], "children": [{"name": "Lid", "layer": 10,
        "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Ingredient"}]}]})");
    crate.GetTransform().SetPosition(at);
    return crate;
  }

  SceneObject& cauldron;
};

// What goes into the volume.
enum class Thing { Ingredient, TwoColliderIngredient, BodyWithoutIngredient, IngredientOffTheBody };

struct EntryCase {
  const char* name;
  Thing thing;
  std::vector<Vector3> path;  // where it goes from away, one step each
  Strings expected;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class CauldronEntryTest : public CauldronTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  // Everything is made outside the volume, so that it enters by moving and not by being created
  // there.
  SceneObject& Make(Thing thing) {
    switch (thing) {
      case Thing::Ingredient:
        return IngredientAt("Nut", kAway);
      case Thing::TwoColliderIngredient:
        return IngredientAt("Nut", kAway, {{"X", 1}}, true);
      case Thing::BodyWithoutIngredient:
        return Pebble(kAway);
      case Thing::IngredientOffTheBody:
        return Crate(kAway);
    }
    // Reached only by a value outside the enumerators, since every one of them returns above.
    throw std::logic_error("unknown thing");
  }
};

TEST_P(CauldronEntryTest, EachColliderOfAnIngredientsBodyEnteringTheVolumeIsAnAddition) {
  SceneObject& thing = Make(GetParam().thing);
  StepPhysics();
  for (const Vector3& to : GetParam().path)
    MoveTo(thing, to);

  EXPECT_EQ(reports, GetParam().expected);
  // No transition leads out of Splashing, so one addition anywhere on the path still shows at its
  // end.
  EXPECT_EQ(CauldronState(), GetParam().expected.empty() ? "Still" : "Splashing");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CauldronEntryTest,
    ::testing::Values(
        EntryCase{"OneCollider", Thing::Ingredient, {kInVolume}, {"added:Nut"}},
        EntryCase{"TwoCollidersOfOneBody",
                  Thing::TwoColliderIngredient,
                  {kInVolume},
                  {"added:Nut", "added:Nut"}},
        EntryCase{"InOutAndInAgain",
                  Thing::Ingredient,
                  {kInVolume, kAway, kInVolume},
                  {"added:Nut", "added:Nut"}},
        EntryCase{"MovingInside",
                  Thing::Ingredient,
                  {kInVolume, kInVolume + Vector3(0.2f, 0, 0), kInVolume},
                  {"added:Nut"}},
        EntryCase{"ABodyWithoutAnIngredient", Thing::BodyWithoutIngredient, {kInVolume}, {}},
        EntryCase{"AnIngredientOnTheColliderButNotOnItsBody",
                  Thing::IngredientOffTheBody,
                  {kInVolume},
                  {}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// Layer and ingredient are told apart here: the pebble is on the detected layer, so it keeps the
// shine lit, but having no Ingredient it is never reported.
TEST_F(CauldronTest, TheSensorPassesOnIngredientsHeldAboveAndTheShineFollowsWhetherAnyIsThere) {
  EXPECT_FALSE(ShineShown()) << "hidden when it wakes";
  SceneObject& nut = IngredientAt("Nut", kAway);
  SceneObject& pebble = Pebble(kAway + Vector3(0, 3, 0));
  StepPhysics();

  // Each row gives the full placement of both bodies after the move, and only the reports which
  // that move itself causes.
  struct Move {
    const char* name;
    Vector3 nut, pebble;
    Strings expected;
    bool shine;
  };
  const std::vector<Move> moves = {
      {"the ingredient is held above", kAbove, kAway, {"detected:Nut"}, true},
      {"a pebble joins it", kAbove, kAbove + Vector3(0.5f, 0, 0), {}, true},
      {"the ingredient is taken away", kAway, kAbove + Vector3(0.5f, 0, 0), {"lost:Nut"}, true},
      {"the pebble goes too", kAway, kAway + Vector3(0, 3, 0), {}, false},
      {"the pebble alone lights it", kAway, kAbove, {}, true},
  };
  for (const Move& move : moves) {
    reports.clear();
    // The nut is only placed here; the step inside MoveTo carries both bodies, so the sensor sees
    // the two changes in the same step.
    nut.GetTransform().SetPosition(move.nut);
    MoveTo(pebble, move.pebble);
    EXPECT_EQ(reports, move.expected) << move.name;
    EXPECT_EQ(ShineShown(), move.shine) << move.name;
  }
}

}  // namespace
