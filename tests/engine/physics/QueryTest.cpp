/*
 * Checks scene queries (sweeps, overlaps, box checks and rays) against small scenes whose
 * positions and sizes make the right answer easy to work out by hand. DropTest runs a table of
 * downward sphere sweeps at one trigger volume, varying the height and the two settings that
 * decide whether triggers count. LayeredQueryTest puts three boxes in a row on different layers,
 * and its tests ask for them with differing masks, reaches and result arrays. Results are mostly
 * compared by collider name, so the names given to Place are what the expectations refer to.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::Collider;
using Engine::Physics;
using Engine::Quaternion;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Engine::SceneObject;
using Engine::Vector3;
using Strings = std::vector<std::string>;

constexpr int kTriggerLayer = 16;
constexpr float kTop = 0.5f;  // of the trigger volume

// Keeps the order and any repeats of the query's result, so comparing with a list checks those
// too.
Strings Names(const std::vector<Collider*>& colliders) {
  Strings names;
  for (Collider* c : colliders)
    names.push_back(c->Name());
  return names;
}

// Reads through each hit's collider, so it has to run while the objects that were hit still exist.
Strings Names(const std::vector<RaycastHit>& hits) {
  Strings names;
  for (const RaycastHit& hit : hits)
    names.push_back(hit.collider->Name());
  return names;
}

// A ball of radius 0.1 dropped from `height` above a trigger volume on layer 16 looks for it
// with a sweep of at most 5 units, as an ingredient does when it is let go.
struct DropCase {
  const char* name;
  float height;
  QueryTriggerInteraction triggers;
  // Matters for UseGlobal alone: with Collide or Ignore the row's own `triggers` value decides.
  bool globalHitsTriggers;
  bool hits;
  // How far the ball's centre travels before its surface touches, which is the height less the
  // radius: 4.9 - 0.1 = 4.8. Rows that miss leave it 0, and it is not compared there.
  float distance;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// DropCase; failures then show the row's name instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* out) {
  *out << c.name;
}

class DropTest : public Testing::PhysicsTestWorld,
                 public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, SphereCastFindsTheTriggerVolumeWithinReach) {
  const DropCase& c = GetParam();
  SceneObject& volume = Place("Volume", {0, 0, 0}, kTriggerLayer);
  AddBox(volume, {2, 1, 2}, true);
  // A solid shelf on another layer in between is not on the mask.
  AddBox(Place("Shelf", {0, 2, 0}), {3, 0.1f, 3});
  // Set for true as well as false, so that no row depends on the value in force before it.
  Physics::SetQueriesHitTriggers(c.globalHitsTriggers);

  RaycastHit hit;
  // The reach of 5 limits the travel of the centre, not of the ball's lower edge: from 5.05 up it
  // needs 4.95 and hits, from 5.2 up it needs 5.1 and misses.
  const bool found = Physics::SphereCast({0, kTop + c.height, 0}, 0.1f, {0, -1, 0}, hit, 5,
                                         1 << kTriggerLayer, c.triggers);

  ASSERT_EQ(found, c.hits);
  if (!found) return;
  EXPECT_EQ(hit.collider->Name(), "Volume");
  EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
  EXPECT_NEAR(hit.point.y, kTop, 2e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropTest,
    ::testing::Values(
        DropCase{"From4_9", 4.9f, QueryTriggerInteraction::Collide, true, true, 4.8f},
        DropCase{"From5_05", 5.05f, QueryTriggerInteraction::Collide, true, true, 4.95f},
        DropCase{"From5_2", 5.2f, QueryTriggerInteraction::Collide, true, false, 0},
        DropCase{"TriggersIgnored", 4.9f, QueryTriggerInteraction::Ignore, true, false, 0},
        DropCase{"GlobalCollides", 4.9f, QueryTriggerInteraction::UseGlobal, true, true, 4.8f},
        DropCase{"GlobalIgnores", 4.9f, QueryTriggerInteraction::UseGlobal, false, false, 0},
        DropCase{"CollideOverridesGlobal", 4.9f, QueryTriggerInteraction::Collide, false, true,
                 4.8f}),
    Testing::CaseName());

// Boxes of size 1 on layers 0, 2 and 31 at x = 2, 4 and 6.
class LayeredQueryTest : public Testing::PhysicsTestWorld {
 protected:
  // The boxes reach half a unit either way, so their near faces seen from the origin are at x =
  // 1.5, 3.5 and 5.5. Layer 2 is the one the default mask leaves out, and 31 is the highest layer
  // there is.
  LayeredQueryTest() {
    AddBox(Place("Layer0", {2, 0, 0}, 0), {1, 1, 1});
    AddBox(Place("Layer2", {4, 0, 0}, 2), {1, 1, 1});
    AddBox(Place("Layer31", {6, 0, 0}, 31), {1, 1, 1});
  }
  static constexpr Vector3 kHalf{0.25f, 0.25f, 0.25f};
};

TEST_F(LayeredQueryTest, SweepsSkipLayerTwoByDefaultAndReportNearestFirst) {
  EXPECT_EQ(Names(Physics::BoxCastAll({0, 0, 0}, kHalf, {1, 0, 0})),
            (Strings{"Layer0", "Layer31"}));
  EXPECT_EQ(Names(Physics::BoxCastAll({0, 0, 0}, kHalf, {1, 0, 0}, Engine::IdentityRotation(),
                                      Physics::kInfinity, Physics::kAllLayers)),
            (Strings{"Layer0", "Layer2", "Layer31"}));
  // Layer 31 is the top bit of the 32-bit mask, so the shift is done on an unsigned value and then
  // cast to the signed mask type.
  EXPECT_EQ(Names(Physics::BoxCastAll({8, 0, 0}, kHalf, {-1, 0, 0}, Engine::IdentityRotation(),
                                      Physics::kInfinity, static_cast<int32_t>(1u << 31))),
            Strings{"Layer31"});

  RaycastHit hit;
  ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, kHalf, {3, 0, 0}, hit));  // not a unit direction
  EXPECT_EQ(hit.collider->Name(), "Layer0");
  // The near face at 1.5 less the half extent 0.25. The direction had length 3, so this also shows
  // that distances are in world units and not in multiples of the direction.
  EXPECT_NEAR(hit.distance, 1.25f, 2e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  ASSERT_TRUE(Physics::BoxCast({8, 0, 0}, kHalf, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->Name(), "Layer31");
  // A reach of 1 falls short of the 1.25 needed to touch the first box.
  EXPECT_FALSE(
      Physics::BoxCast({0, 0, 0}, kHalf, {1, 0, 0}, hit, Engine::IdentityRotation(), 1.0f));
}

TEST_F(LayeredQueryTest, OverlapsSeeEveryLayerByDefaultWhileCheckBoxSkipsLayerTwo) {
  const Vector3 everything{4, 0, 0};
  const Vector3 wide{3, 1, 1};
  // The query box spans x = 1 to 7 and so covers the whole row. With no mask given an overlap
  // includes layer 2, unlike a sweep or CheckBox.
  EXPECT_EQ(Names(Physics::OverlapBox(everything, wide)), (Strings{"Layer0", "Layer2", "Layer31"}));
  EXPECT_EQ(Names(Physics::OverlapBox(everything, wide, Engine::IdentityRotation(),
                                      Physics::kDefaultRaycastLayers)),
            (Strings{"Layer0", "Layer31"}));

  // Spans y = 0.35 to 0.85, dipping 0.15 into the layer 2 box, whose top is at 0.5.
  const Vector3 aroundLayer2{4, 0.6f, 0};
  EXPECT_EQ(Names(Physics::OverlapBox(aroundLayer2, kHalf)), Strings{"Layer2"});
  EXPECT_FALSE(Physics::CheckBox(aroundLayer2, kHalf));
  EXPECT_TRUE(
      Physics::CheckBox(aroundLayer2, kHalf, Engine::IdentityRotation(), Physics::kAllLayers));
  // Near misses do not count: this box stops 0.05 short of the layer 0 box.
  EXPECT_FALSE(Physics::CheckBox({2, 0.8f, 0}, kHalf));
  // Turned 45 degrees about y beside its corner: the box's bounds reach the layer 0 box,
  // the box itself only when it comes closer.
  const Quaternion turned = Engine::Euler({0, 45, 0});
  // The box's corner at (2.5, 0.5) in x and z lies 0.25 * sqrt(2) = 0.354 from this centre,
  // straight towards a turned face that is 0.3 away, so they miss. In the next line the corner is
  // 0.212 away and inside.
  EXPECT_FALSE(Physics::CheckBox({2.75f, 0, 0.75f}, {0.3f, 0.3f, 0.3f}, turned));
  EXPECT_TRUE(Physics::CheckBox({2.65f, 0, 0.65f}, {0.3f, 0.3f, 0.3f}, turned));
}

TEST_F(LayeredQueryTest, NonAllocatingFormsStopAtTheirArraysLength) {
  std::array<RaycastHit, 1> oneHit;
  // Three boxes are in the way but the array holds one, so the count returned is what was written,
  // not what exists.
  EXPECT_EQ(
      Physics::BoxCastNonAlloc({0, 0, 0}, kHalf, {1, 0, 0}, oneHit, Engine::IdentityRotation(),
                               Physics::kInfinity, Physics::kAllLayers),
      1);
  EXPECT_EQ(oneHit[0].collider->Name(), "Layer0");  // the nearest
  std::array<RaycastHit, 5> hits;
  // Room for five does not change the count: the default mask leaves two boxes.
  EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, kHalf, {1, 0, 0}, hits), 2);

  std::array<Collider*, 2> two{};
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({4, 0, 0}, {3, 1, 1}, two), 2);
  EXPECT_EQ(two[0]->Name(), "Layer0");
  EXPECT_EQ(two[1]->Name(), "Layer2");
  // An empty span is accepted and yields 0.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({4, 0, 0}, {3, 1, 1}, std::span<Collider*>()), 0);
}

TEST_F(LayeredQueryTest, AQueryWithACollidersOwnBoxFindsThatCollider) {
  SceneObject& crate = Place("Crate", {0, 3, 0});
  crate.GetTransform().SetRotation(Engine::Euler({0, 30, 0}));
  AddBox(crate, {1, 2, 1}).SetCenter({0, 0.5f, 0});
  // The collider's centre is local to the crate, so it goes through the transform to give the
  // world centre, here (0, 3.5, 0). Sizes are full lengths while queries take half extents, hence
  // {1, 2, 1} becomes {0.5, 1, 0.5} below.
  const Vector3 center = crate.GetTransform().TransformPoint({0, 0.5f, 0});

  EXPECT_EQ(Names(Physics::OverlapBox(center, {0.5f, 1, 0.5f}, crate.GetTransform().Rotation())),
            Strings{"Crate"});
  EXPECT_TRUE(Physics::CheckBox(center, {0.5f, 1, 0.5f}, crate.GetTransform().Rotation()));
}

TEST_F(LayeredQueryTest, RaysHitTheNearestColliderOfTheMaskAndNotFromInside) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->Name(), "Layer0");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.6f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.4f));
  // A zero direction is answered with a miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, 1 << 5));
  // The ray begins inside Layer0, which is therefore not reported, and the default mask drops
  // Layer2, leaving the third box.
  ASSERT_TRUE(Physics::Raycast({2, 0, 0}, {1, 0, 0}, hit));  // from inside the first box
  EXPECT_EQ(hit.collider->Name(), "Layer31");
}

TEST_F(LayeredQueryTest, ABodysCollidersAreFoundOneByOneWithTheirOwnLayers) {
  SceneObject& body = Place("Body", {0, 5, 0});
  AddBox(Place("Low", {0, 4, 0}, 0, &body), {1, 1, 1});
  AddBox(Place("High", {0, 6, 0}, 2, &body), {1, 1, 1});
  body.AddComponent<Engine::RigidBody>().SetIsKinematic(true);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));  // through High, on layer 2
  EXPECT_EQ(hit.collider->Name(), "Low");
  EXPECT_EQ(Names(Physics::BoxCastAll({0, 10, 0}, kHalf, {0, -1, 0}, Engine::IdentityRotation(), 8,
                                      Physics::kAllLayers)),
            (Strings{"High", "Low"}));
  // The overlap has Low first, where the sweep from above had High first: it is not sorted by
  // distance from above.
  EXPECT_EQ(Names(Physics::OverlapBox({0, 5, 0}, {1, 2, 1})), (Strings{"Low", "High"}));
}

TEST_F(LayeredQueryTest, ADestroyedCollidersHitReadsEmpty) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // The hit holds a handle that turns empty with its object. No physics step follows, so the next
  // ray shows that the destroyed box is gone from queries at once.
  Engine::Object::DestroyNow(hit.collider->GetSceneObject());
  EXPECT_TRUE(hit.collider.IsEmpty());
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->Name(), "Layer31");
}

}  // namespace
