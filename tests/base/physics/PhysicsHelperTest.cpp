/*
 * Runs the box queries of PhysicsHelper against a row of boxes and compares the names of what they
 * find, order included. One box of the row is on layer 2, which brings out the default masks:
 * sweeps and CheckBox leave that layer out, OverlapBox does not. Later tests cover the forms that
 * fill a fixed array and those that take a collider in place of a Box.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/physics/PhysicsHelper.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using Engine::Collider;
using Engine::RaycastHit;
using Engine::SceneObject;
using Engine::Vector3;
using Tavik::Base::Box;
using Tavik::Base::PhysicsHelper;
using Strings = std::vector<std::string>;

// Hits carry their collider as a member, overlap results are collider pointers themselves, and if
// constexpr keeps only the branch that compiles for the list. All entries are dereferenced, so a
// partly filled array must not be passed.
template <class List>
Strings Names(const List& list) {
  Strings names;
  for (const auto& item : list) {
    if constexpr (std::is_same_v<std::decay_t<decltype(item)>, RaycastHit>) {
      names.push_back(item.collider->Name());
    } else {
      names.push_back(item->Name());
    }
  }
  return names;
}

// Five unit boxes in a row along +x at x = 2, 4, ... 10; the middle one on layer 2.
class PhysicsHelperTest : public Testing::PhysicsTestWorld {
 protected:
  PhysicsHelperTest() {
    for (int i = 0; i < 5; ++i) {
      // A box reaches 0.5 to either side of its centre, so Box0 covers x = 1.5 to 2.5 and Box2
      // covers 5.5 to 6.5.
      AddBox(Place("Box" + std::to_string(i), {2.0f + 2 * i, 0, 0}, i == 2 ? 2 : 0), {1, 1, 1});
    }
  }
  const Box probe{Vector3(0, 0, 0), Vector3(0.25f, 0.25f, 0.25f)};
};

TEST_F(PhysicsHelperTest, SweepsUseTheBoxAndLeaveLayerTwoOutByDefault) {
  EXPECT_EQ(Names(PhysicsHelper::BoxCastAll(probe, {1, 0, 0})),
            (Strings{"Box0", "Box1", "Box3", "Box4"}));
  // The probe's front starts at x = 0.25 and ends at 6.05, beyond Box2's near face at 5.5 and
  // short of Box3's at 7.5.
  EXPECT_EQ(Names(PhysicsHelper::BoxCastAll(probe, {1, 0, 0}, 5.8f, PhysicsHelper::kAllLayers)),
            (Strings{"Box0", "Box1", "Box2"}));

  RaycastHit hit;
  // The turn about z lays the half extent of 2 along x, so the box covers x = -2 to 2 and already
  // overlaps Box0.
  ASSERT_TRUE(PhysicsHelper::BoxCast(Box({0, 0, 0}, {0.25f, 2, 0.25f}, Engine::Euler({0, 0, 90})),
                                     {2, 0, 0}, hit));
  EXPECT_EQ(hit.collider->Name(), "Box0");
  EXPECT_NEAR(hit.distance, 0, 2e-3f);  // turned on its side it starts inside Box0, moving in
}

TEST_F(PhysicsHelperTest, NonAllocatingFormsWriteNoMoreThanTheirArrayHolds) {
  std::array<RaycastHit, 2> hits;
  // All five boxes are in the path, but the returned count is what was written, not what was there
  // to hit.
  EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(probe, {1, 0, 0}, hits, PhysicsHelper::kInfinity,
                                           PhysicsHelper::kAllLayers),
            2);
  EXPECT_EQ(Names(hits), (Strings{"Box0", "Box1"}));

  std::array<Collider*, 2> colliders{};
  // Covers x = 1 to 11 and so the whole row; the array form stops at two, the list form returns
  // all five.
  const Box everything({6, 0, 0}, {5, 1, 1});
  EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(everything, colliders), 2);
  EXPECT_EQ(Names(colliders), (Strings{"Box0", "Box1"}));
  EXPECT_EQ(PhysicsHelper::OverlapBox(everything).size(), 5u);
}

TEST_F(PhysicsHelperTest, CheckBoxSkipsLayerTwoByDefaultWhileOverlapBoxSeesIt) {
  // Covers x = 5.25 to 6.75, where only Box2 lies, so the answers depend on the layer mask alone.
  const Box aroundTheMiddle({6, 0, 0}, {0.75f, 0.75f, 0.75f});
  EXPECT_FALSE(PhysicsHelper::CheckBox(aroundTheMiddle));
  EXPECT_TRUE(PhysicsHelper::CheckBox(aroundTheMiddle, PhysicsHelper::kAllLayers));
  EXPECT_EQ(Names(PhysicsHelper::OverlapBox(aroundTheMiddle)), Strings{"Box2"});
  EXPECT_TRUE(PhysicsHelper::OverlapBox(aroundTheMiddle, PhysicsHelper::kSweepLayers).empty());
}

TEST_F(PhysicsHelperTest, AColliderFormUsesItsWorldBoxAndFindsTheColliderItself) {
  SceneObject& parent = Place("Parent", {20, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  auto& unit = AddBox(Place("Unit", {20, 0, 0}, 1, &parent), {1, 1, 1});
  // Its left face is at 20.95, so it overlaps the scaled box by just 0.05; without the parent's
  // scale that box would end at 20.5 and miss it.
  auto& near = AddBox(Place("Near", {21.45f, 0, 0}), {1, 1, 1});

  // Half extents of 1 under the parent's scale of 2: the box reaches x = 21, into Near.
  EXPECT_EQ(Names(PhysicsHelper::OverlapBox(unit)), (Strings{"Unit", "Near"}));
  // Bit 1 is the layer Unit was placed on, so Unit's own collider is enough to make this true.
  EXPECT_TRUE(PhysicsHelper::CheckBox(unit, 1 << 1));
  EXPECT_TRUE(PhysicsHelper::CheckBox(near));
  std::array<Collider*, 1> first{};
  EXPECT_EQ(PhysicsHelper::OverlapBoxNonAlloc(near, first), 1);
  // With a single slot the query on Near yields Unit, so the collider asked about need not come
  // first or appear at all.
  EXPECT_EQ(first[0], &unit);

  // Sweeping it away from Near (which it starts in) towards the row, on layer 0 only.
  RaycastHit hit;
  ASSERT_TRUE(PhysicsHelper::BoxCast(unit, {-1, 0, 0}, hit, PhysicsHelper::kInfinity, 1));
  EXPECT_EQ(hit.collider->Name(), "Box4");
  // Unit's left face starts at 20 - 1 = 19 and Box4's right face is at 10 + 0.5 = 10.5.
  EXPECT_NEAR(hit.distance, 19 - 10.5f, 2e-3f);
  // A distance of 11 brings the face to x = 8, past Box3's right face at 8.5.
  EXPECT_EQ(Names(PhysicsHelper::BoxCastAll(unit, {-1, 0, 0}, 11, 1)), (Strings{"Box4", "Box3"}));
  std::array<RaycastHit, 3> hits;
  // Mask 1 is layer 0 alone, so Box2 is passed over and Box1 takes the third slot.
  EXPECT_EQ(PhysicsHelper::BoxCastNonAlloc(unit, {-1, 0, 0}, hits, PhysicsHelper::kInfinity, 1), 3);
  EXPECT_EQ(Names(hits), (Strings{"Box4", "Box3", "Box1"}));
}

}  // namespace
