/*
 * Checks three physics helpers in a test world: finding a component through a collider's rigid
 * body, applying drag to a velocity for each axis, and turning a box collider into a world-space
 * box. Each test places its own objects, calls the helper directly and reads the result back.
 */
#include <gtest/gtest.h>

#include "base/extensions/BoxColliderExtensions.h"
#include "base/extensions/ColliderExtension.h"
#include "base/extensions/RigidBodyExtensions.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;
using Tavik::Base::ColliderExtension;

class Cargo : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;
};

using PhysicsExtensionsTest = Testing::PhysicsTestWorld;

TEST_F(PhysicsExtensionsTest, TryGetComponentOnBodyLooksOnTheBodysObjectOnly) {
  // crate [RigidBody, Cargo]
  //   lid [BoxCollider, Cargo]
  //     hinge [SphereCollider]
  // shelf [BoxCollider, Cargo]           (static)
  // pallet [RigidBody, BoxCollider]      (no Cargo)
  SceneObject& crate = Place("crate", {0, 0, 0});
  crate.AddComponent<RigidBody>().SetIsKinematic(true);
  Cargo& onCrate = crate.AddComponent<Cargo>();
  SceneObject& lid = Place("lid", {0, 1, 0}, 0, &crate);
  auto& lidBox = AddBox(lid, {1, 0.1f, 1});
  lid.AddComponent<Cargo>();
  auto& hinge = AddSphere(Place("hinge", {0, 1.2f, 0}, 0, &lid), 0.1f);
  SceneObject& shelf = Place("shelf", {5, 0, 0});
  auto& shelfBox = AddBox(shelf, {1, 1, 1});
  shelf.AddComponent<Cargo>();
  SceneObject& pallet = Place("pallet", {-5, 0, 0});
  pallet.AddComponent<RigidBody>().SetIsKinematic(true);
  auto& palletBox = AddBox(pallet, {1, 1, 1});

  // The shelf has a Cargo beside its collider but no body, so the lookup fails and clears the
  // preset pointer.
  Cargo* found = &onCrate;
  EXPECT_FALSE(ColliderExtension::TryGetComponentOnBody(shelfBox, found));
  EXPECT_EQ(found, nullptr);
  // The lid has its own Cargo, yet the answer is the one on the crate, where the body is.
  EXPECT_TRUE(ColliderExtension::TryGetComponentOnBody(lidBox, found));
  EXPECT_EQ(found, &onCrate);
  found = nullptr;
  // The hinge sits two levels below the body, so the body is found through more than one parent.
  EXPECT_TRUE(ColliderExtension::TryGetComponentOnBody(hinge, found));
  EXPECT_EQ(found, &onCrate);
  // Having a body is not enough: the pallet's object carries no Cargo.
  EXPECT_FALSE(ColliderExtension::TryGetComponentOnBody(palletBox, found));
  EXPECT_EQ(found, nullptr);
}

struct DragCase {
  const char* name;
  Vector3 drag;
  Vector3 expected;  // from a velocity of (10, -20, 5), one step of 0.02 s
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in messages
// instead of the raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) {
  *out << c.name;
}

class ApplyDragTest : public Testing::PhysicsTestWorld,
                      public ::testing::WithParamInterface<DragCase> {};

TEST_P(ApplyDragTest, EachAxisLosesItsShareOfOneStep) {
  RigidBody& body = Ball("Ball", {0, 0, 0});
  body.SetVelocity({10, -20, 5});
  Tavik::Base::RigidBodyExtensions::ApplyDrag(body, GetParam().drag);
  EXPECT_NEAR(glm::distance(body.Velocity(), GetParam().expected), 0, 1e-5f);
}

// Each axis is multiplied by 1 - drag * 0.02. In the second case -20 * (1 - 0.04) = -19.2. In the
// last one, drag 50 gives a factor of 0 and stops x, while drag 100 gives -1 and turns z from 5
// into -5: the factor is not limited at zero.
INSTANTIATE_TEST_SUITE_P(Cases, ApplyDragTest,
                         ::testing::Values(DragCase{"None", {0, 0, 0}, {10, -20, 5}},
                                           DragCase{"Some", {1, 2, 5}, {9.8f, -19.2f, 4.5f}},
                                           DragCase{
                                               "MoreThanAStepStops", {50, 0, 100}, {0, -20, -5}}),
                         Testing::CaseName());

TEST_F(PhysicsExtensionsTest, GetWorldBoxCarriesTheColliderIntoWorldSpace) {
  SceneObject& parent = Place("parent", {10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  parent.GetTransform().SetRotation(Engine::Euler({0, 90, 0}));
  SceneObject& child = Create("child", &parent);
  child.GetTransform().SetLocalScale({1, 3, 1});
  auto& box = AddBox(child, {1, 1, 2});
  box.SetCenter({1, 0, 0});

  const Tavik::Base::Box world = Tavik::Base::BoxColliderExtensions::GetWorldBox(box);

  EXPECT_NEAR(glm::distance(world.center, child.GetTransform().TransformPoint({1, 0, 0})), 0,
              1e-5f);
  // The centre (1, 0, 0) doubles to (2, 0, 0) under the parent's scale, turns to (0, 0, -2) by 90
  // degrees about y, and moves by the parent's position to (10, 0, -2).
  EXPECT_NEAR(glm::distance(world.center, Vector3(10, 0, -2)), 0, 1e-5f);
  // The combined scale is (2, 6, 2), so size (1, 1, 2) becomes (2, 6, 4), and half of that is (1,
  // 3, 2).
  EXPECT_EQ(world.halfExtents, Vector3(1, 3, 2));
  // Two unit quaternions with a dot product of 1 are the same rotation; the negated quaternion
  // would give -1 and fail here.
  EXPECT_NEAR(glm::dot(world.rotation, child.GetTransform().Rotation()), 1, 1e-6f);
}

}  // namespace
