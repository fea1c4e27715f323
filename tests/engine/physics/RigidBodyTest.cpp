/*
 * Tests how rigid bodies move and how colliders take their shape, by placing objects, running a
 * number of fixed steps of 0.02 s and comparing heights and velocities with hand calculation. Most
 * tests share the plain physics fixture under the name RigidBodyTest; two tables cover the force
 * modes and the scaling of shapes. Time is counted in steps, so 50 of them make one second of
 * falling. Expected heights often come from half g t squared, with a tolerance wide enough for the
 * error of stepping.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/physics/IgnoredLayerCollision.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::ForceMode;
using Engine::Physics;
using Engine::RigidBody;
using Engine::SceneObject;
using Engine::Vector3;

using RigidBodyTest = Testing::PhysicsTestWorld;

// A kinematic body ignores gravity and goes where its transform is put; the step turns that move
// into a velocity. Going back to dynamic starts it from rest.
TEST_F(RigidBodyTest, KinematicBodiesFollowTheirTransformAndSwitchingBothWaysWorks) {
  RigidBody& body = Ball("Ball", {0, 5, 0});
  body.SetIsKinematic(true);
  StepPhysics(25);
  EXPECT_EQ(Height(body), 5);

  body.GetTransform().SetPosition({0, 4, 0});
  StepPhysics();
  EXPECT_EQ(Height(body), 4);
  EXPECT_NEAR(body.Velocity().y, -50, 1e-2f);  // one metre in one step of 0.02 s

  body.SetIsKinematic(false);
  EXPECT_EQ(body.Velocity(), Vector3(0, 0, 0));  // what it was moved at does not carry over
  StepPhysics(25);
  const float fallen = Height(body);
  // 25 steps are 0.5 s, so it falls about 1.23 from y = 4. Stepping gives roughly 0.05 more than
  // the formula, which the tolerance of 0.1 allows for.
  EXPECT_NEAR(fallen, 4 - 0.5f * 9.81f * 0.25f, 0.1f);

  body.SetIsKinematic(true);
  StepPhysics(25);
  EXPECT_EQ(Height(body), fallen);
  EXPECT_EQ(body.Velocity(), Vector3(0, 0, 0));
}

// The lift's top starts at y = 0 with the ball of radius 0.25 resting on it.
TEST_F(RigidBodyTest, AMovingKinematicBodyPushesDynamicOnes) {
  SceneObject& lift = Place("Lift", {0, -0.5f, 0});
  AddBox(lift, {4, 1, 4});
  lift.AddComponent<RigidBody>().SetIsKinematic(true);
  RigidBody& ball = Ball("Ball", {0, 0.25f, 0});
  StepPhysics(10);

  // The lift moves a little before each step, so that it pushes the ball instead of jumping into
  // it. Fifty moves of 0.01 raise it by 0.5, and the ball from 0.25 to 0.75.
  for (int i = 0; i < 50; ++i) {
    lift.GetTransform().SetPosition(lift.GetTransform().Position() + Vector3(0, 0.01f, 0));
    StepPhysics();
  }

  EXPECT_NEAR(Height(ball), 0.75f, 0.05f);
}

TEST_F(RigidBodyTest, SettingAVelocityWakesABodyAtRest) {
  Floor();
  RigidBody& ball = Ball("Ball", {0, 0.25f, 0});
  // Four seconds at rest, enough for the body to fall asleep; the assertion below makes sure the
  // test starts from that state.
  StepPhysics(200);
  ASSERT_TRUE(ball.IsSleeping());
  const float resting = Height(ball);

  ball.SetVelocity({0, 5, 0});

  EXPECT_FALSE(ball.IsSleeping());
  StepPhysics(5);
  // At 5 units per second, 0.1 s gives 0.5 less about 0.06 lost to gravity, well above 0.3.
  EXPECT_GT(Height(ball), resting + 0.3f);
}

TEST_F(RigidBodyTest, ABodyAddedAtRunTimeFallsFromWhereItIs) {
  SceneObject& rock = Place("Rock", {0, 3, 0});
  AddSphere(rock, 0.25f);
  StepPhysics(10);
  // Without a body the collider is static, so ten steps leave it exactly where it was placed.
  ASSERT_EQ(rock.GetTransform().Position().y, 3);
  EXPECT_EQ(rock.GetComponent<Engine::Collider>()->AttachedRigidBody(), nullptr);

  RigidBody& body = rock.AddComponent<RigidBody>();
  // The collider is attached as soon as the body is added, with no step in between.
  EXPECT_EQ(rock.GetComponent<Engine::Collider>()->AttachedRigidBody(), &body);
  StepPhysics(25);

  EXPECT_NEAR(Height(body), 3 - 0.5f * 9.81f * 0.25f, 0.1f);
  // Queries find the collider where the body is now, not where it was static.
  Engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, Height(body) + 0.25f, 1e-3f);
}

// The two balls are 2 apart in x, so neither gets in the way of the other.
TEST_F(RigidBodyTest, ABodyWithCollisionsOffFallsThroughTheFloor) {
  Floor();
  RigidBody& kept = Ball("Kept", {-1, 1, 0});
  RigidBody& ghost = Ball("Ghost", {1, 1, 0});
  ghost.SetDetectCollisions(false);

  StepPhysics(50);

  EXPECT_NEAR(Height(kept), 0.25f, 0.02f);
  // One second of free fall is about 4.9, so the ghost is far below the floor, while the other
  // ball rests with its centre one radius above it.
  EXPECT_LT(Height(ghost), -1);
  kept.SetDetectCollisions(false);  // mid-run too
  StepPhysics(25);
  EXPECT_LT(Height(kept), -0.5f);
}

// As content sets the shop up: what lies on one layer passes through what lies on the other
// while the component is enabled, and lands on it again once it is not.
TEST_F(RigidBodyTest, IgnoredLayerCollisionLetsOneLayerPassThroughTheOtherWhileEnabled) {
  Floor(5);
  SceneObject& rule = FromJson(
      R"({"name": "Rule", "components": [{"type": "IgnoredLayerCollision", "layer1": 5, "layer2": 3}]})");
  RigidBody& through = Ball("Through", {-1, 1, 0}, 3);
  RigidBody& other = Ball("Other", {1, 1, 0}, 4);

  StepPhysics(50);
  EXPECT_LT(Height(through), -1);
  EXPECT_NEAR(Height(other), 0.25f, 0.02f) << "other layers still land";

  // Disabling the component restores the pair of layers. A new ball is needed to show it, as the
  // first one is already under the floor.
  rule.GetComponent<Engine::IgnoredLayerCollision>()->SetEnabled(false);
  RigidBody& later = Ball("Later", {-1, 1, 0}, 3);
  StepPhysics(50);
  EXPECT_NEAR(Height(later), 0.25f, 0.02f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  // Impulse and VelocityChange act at once: 4 / 2 = 2 with the mass, 4 without. The other two
  // modes show nothing until a step has run.
  float rightAway;     // velocity in x straight after AddForce((4, 0, 0), mode), mass 2
  // Force gives 4 / 2 * 0.02 = 0.04 and Acceleration, which leaves out the mass, 4 * 0.02 = 0.08.
  float afterOneStep;  // and after one fixed step
};

void PrintTo(const ForceCase& c, std::ostream* out) {
  *out << c.name;
}

class ForceTest : public Testing::PhysicsTestWorld,
                  public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, EachModeReadsTheVectorItsWay) {
  RigidBody& body = Ball("Ball", {0, 0, 0});
  body.SetUseGravity(false);
  body.SetMass(2);
  RigidBody& still = Ball("Still", {5, 0, 0});
  still.SetIsKinematic(true);

  body.AddForce({4, 0, 0}, GetParam().mode);
  // The kinematic ball gets the same push and must not move.
  still.AddForce({4, 0, 0}, GetParam().mode);

  EXPECT_NEAR(body.Velocity().x, GetParam().rightAway, 1e-5f);
  StepPhysics();
  EXPECT_NEAR(body.Velocity().x, GetParam().afterOneStep, 1e-5f);
  EXPECT_EQ(still.GetTransform().Position(), Vector3(5, 0, 0));
  // A second step without another AddForce leaves the velocity as it was.
  StepPhysics();
  EXPECT_NEAR(body.Velocity().x, GetParam().afterOneStep, 1e-5f);  // forces last one step
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ForceTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 0, 0.04f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 0, 0.08f},
                      ForceCase{"Impulse", ForceMode::Impulse, 2, 2},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 4, 4}),
    Testing::CaseName());

TEST_F(RigidBodyTest, TheCentreOfMassIsSharedOutByVolume) {
  SceneObject& root = Place("Root", {0, 10, 0});
  root.GetTransform().SetRotation(Engine::Euler({0, 90, 0}));
  // Place takes world positions even for a child. The root is turned 90 degrees about y, so the
  // local offset along x ends up along -z in the world.
  AddSphere(Place("Big", {0, 10, 0}, 0, &root), 1);
  AddSphere(Place("Small", {0, 10, -3}, 0, &root), 0.5f);  // local (3, 0, 0)
  RigidBody& body = root.AddComponent<RigidBody>();

  // Volumes 8 : 1, so the centre lies a ninth of the way from the big one to the small one.
  const Vector3 expected(0, 10, -3.0f / 9.0f);
  EXPECT_NEAR(glm::distance(body.WorldCenterOfMass(), expected), 0, 1e-4f);

  StepPhysics(10);  // gravity pulls at the centre of mass: the body falls without turning
  // Takes the distance fallen back out, so that any difference left would come from turning or
  // drifting.
  EXPECT_NEAR(glm::distance(body.WorldCenterOfMass() - Vector3(0, Height(body) - 10, 0), expected),
              0, 1e-3f);
  EXPECT_NEAR(glm::length(body.AngularVelocity()), 0, 1e-4f);
  // Each step adds gravity to the velocity before moving, so ten steps fall 9.81 * 0.0004 * 55 =
  // 0.216, to about 9.784. The continuous formula would give 9.804, so this bound relies on that
  // order.
  EXPECT_LT(Height(body), 9.8f);
}

TEST_F(RigidBodyTest, GravityCanBeChangedForAllOrTurnedOffForOne) {
  // Gravity is shared by the whole of physics, so this test needs the default to be in force when
  // it starts.
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  RigidBody& floating = Ball("Floating", {0, 5, 0});
  floating.SetUseGravity(false);
  RigidBody& sideways = Ball("Sideways", {5, 5, 0});

  Physics::SetGravity({2, 0, 0});
  StepPhysics(50);

  EXPECT_EQ(floating.GetTransform().Position(), Vector3(0, 5, 0));
  // One second at 2 along x gives 1 unit. The new gravity has no y part, so the height stays
  // exactly 5.
  EXPECT_NEAR(sideways.GetTransform().Position().x, 5 + 0.5f * 2 * 1, 0.05f);
  EXPECT_EQ(Height(sideways), 5);
}

// Unlike a kinematic body, a dynamic one does not gain velocity from being moved.
TEST_F(RigidBodyTest, MovingADynamicBodyByCodeTeleportsItAndKeepsItsVelocity) {
  RigidBody& ball = Ball("Ball", {0, 50, 0});
  StepPhysics(10);
  const Vector3 velocity = ball.Velocity();

  ball.GetTransform().SetPosition({7, 20, 0});
  StepPhysics();

  EXPECT_EQ(ball.GetTransform().Position().x, 7);
  // The step continues from the new place with the old velocity plus one step of gravity, and the
  // updated velocity is the one used to move.
  EXPECT_NEAR(Height(ball), 20 + (velocity.y - 9.81f * kStep) * kStep, 1e-3f);
}

TEST_F(RigidBodyTest, ADisabledBodyLeavesItsCollidersStaticUntilItIsBack) {
  RigidBody& ball = Ball("Ball", {0, 5, 0});
  StepPhysics(5);
  const float height = Height(ball);
  ball.SetEnabled(false);
  EXPECT_EQ(ball.GetComponent<Engine::Collider>()->AttachedRigidBody(), nullptr);
  StepPhysics(10);
  EXPECT_EQ(Height(ball), height);
  // The collider is still there for queries while its body is disabled.
  EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));

  ball.SetEnabled(true);
  StepPhysics(10);
  EXPECT_LT(Height(ball), height - 0.1f);
}

TEST_F(RigidBodyTest, ACollidersSizeFollowsItsObjectsWorldScale) {
  Floor();
  SceneObject& holder = Place("Holder", {0, 0, 0});
  // The ball's radius becomes 0.25 * 2 = 0.5, which is the height at which it comes to rest on the
  // floor.
  holder.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& ball = Place("Ball", {0, 3, 0}, 0, &holder);
  AddSphere(ball, 0.25f);
  ball.AddComponent<RigidBody>();

  StepPhysics(100);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);

  // Scaling the holder also doubles the ball's world height from 0.5 to 1.0. It stays there
  // because its radius has grown to 1 too; with the old radius it would sink back to 0.5.
  holder.GetTransform().SetLocalScale({4, 4, 4});  // noticed at the next step
  StepPhysics(100);
  EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f);
}

TEST_F(RigidBodyTest, MisuseIsRefused) {
  RigidBody& ball = Ball("Ball", {0, 0, 0});
  EXPECT_THROW(ball.SetMass(0), std::invalid_argument);
  EXPECT_THROW(ball.SetMass(-1), std::invalid_argument);
  // NaN compares false with everything, so a plain test for mass <= 0 would not catch it.
  EXPECT_THROW(ball.SetMass(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
  // The refused values leave the mass as it was.
  EXPECT_EQ(ball.Mass(), 1);
  auto& capsule = Create("Capsule").AddComponent<Engine::CapsuleCollider>();
  // Directions are 0, 1 and 2 for x, y and z, and layers run from 0 to 31, so 3 and 32 are the
  // first values out of range.
  EXPECT_THROW(capsule.SetDirection(3), std::out_of_range);
  EXPECT_THROW(Physics::IgnoreLayerCollision(0, 32), std::out_of_range);
}

struct ShapeCase {
  const char* name;
  // Builds a collider on the stack, outside any scene, and asks for its shape at the given scale.
  Engine::ColliderShape (*make)(const Vector3& scale);
  Vector3 scale;
  Engine::ColliderShape::Kind kind;
  Vector3 halfExtents;
  float radius;
  float straightLength;
  Vector3 center;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
  *out << c.name;
}

class ColliderShapeTest : public Testing::PhysicsTestWorld,
                          public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapeTest, ShapesAreScaledByTheirObjectsScale) {
  const ShapeCase& c = GetParam();
  const Engine::ColliderShape shape = c.make(c.scale);
  EXPECT_EQ(shape.kind, c.kind);
  // Half extents are compared for boxes and the radius for the round shapes, so a row fills the
  // other field with a placeholder.
  if (c.kind == Engine::ColliderShape::Kind::Box) {
    EXPECT_EQ(shape.halfExtents, c.halfExtents);
  } else {
    EXPECT_FLOAT_EQ(shape.radius, c.radius);
  }
  EXPECT_FLOAT_EQ(shape.straightLength, c.straightLength);
  EXPECT_EQ(shape.center, c.center);
}

Engine::ColliderShape BoxShape(const Vector3& scale) {
  Engine::BoxCollider box;
  box.SetSize({1, 2, 3});
  box.SetCenter({1, 0, 0});
  return box.ShapeFor(scale);
}
Engine::ColliderShape SphereShape(const Vector3& scale) {
  Engine::SphereCollider sphere;
  sphere.SetRadius(0.5f);
  return sphere.ShapeFor(scale);
}
Engine::ColliderShape CapsuleShape(const Vector3& scale) {
  Engine::CapsuleCollider capsule;
  capsule.SetDirection(2);
  capsule.SetCenter({0, 1, 0});
  return capsule.ShapeFor(scale);  // radius 0.5, height 2 along z
}

// Box sizes scale per axis and stay positive when mirrored, while the centre does change sign. A
// sphere takes the largest factor: 0.5 * 3 = 1.5. The capsule lies along z, so its radius follows
// the larger of x and y and its height follows z: at {1, 2, 3} the radius is 1 and the straight
// part 2 * 3 - 2 * 1 = 4. Squashed to height 0.5, less than its diameter of 1, the straight part
// stops at 0 instead of going negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderShapeTest,
    ::testing::Values(
        ShapeCase{"Box",
                  BoxShape,
                  {2, 1, 1},
                  Engine::ColliderShape::Kind::Box,
                  {1, 1, 1.5f},
                  0,
                  0,
                  {2, 0, 0}},
        ShapeCase{"MirroredBox",
                  BoxShape,
                  {-1, 1, 1},
                  Engine::ColliderShape::Kind::Box,
                  {0.5f, 1, 1.5f},
                  0,
                  0,
                  {-1, 0, 0}},
        ShapeCase{
            "Sphere", SphereShape, {1, 3, 2}, Engine::ColliderShape::Kind::Sphere, {}, 1.5f, 0, {}},
        ShapeCase{"Capsule",
                  CapsuleShape,
                  {1, 1, 1},
                  Engine::ColliderShape::Kind::Capsule,
                  {},
                  0.5f,
                  1,
                  {0, 1, 0}},
        ShapeCase{"StretchedCapsule",
                  CapsuleShape,
                  {1, 2, 3},
                  Engine::ColliderShape::Kind::Capsule,
                  {},
                  1,
                  4,
                  {0, 2, 0}},
        ShapeCase{"SquashedCapsule",
                  CapsuleShape,
                  {1, 1, 0.25f},
                  Engine::ColliderShape::Kind::Capsule,
                  {},
                  0.5f,
                  0,
                  {0, 1, 0}}),
    Testing::CaseName());

}  // namespace

namespace {

// Builds a parent and two children from JSON and reads the values back from the components, then
// uses a ray to check that the collider reached physics as well.
TEST_F(RigidBodyTest, ContentSetsUpBodiesAndColliders) {
  SceneObject& crate =
      FromJson(R"({"name": "Crate", "layer": 9, "position": [0, 2, 0], "components": [
      {"type": "RigidBody", "mass": 3, "useGravity": false, "isKinematic": true},
      {"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0]}],
    "children": [
      {"name": "Zone", "components": [{"type": "SphereCollider", "radius": 2, "isTrigger": true}]},
      {"name": "Handle", "components": [
        {"type": "CapsuleCollider", "radius": 0.1, "height": 1, "direction": 0}]}]})");

  auto* body = crate.GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Mass(), 3);
  EXPECT_FALSE(body->UseGravity());
  EXPECT_TRUE(body->IsKinematic());
  auto* box = crate.GetComponent<Engine::BoxCollider>();
  EXPECT_EQ(box->Size(), Vector3(1, 2, 3));
  EXPECT_EQ(box->Center(), Vector3(0, 1, 0));
  auto* zone =
      crate.GetTransform().Find("Zone")->GetSceneObject().GetComponent<Engine::SphereCollider>();
  EXPECT_TRUE(zone->IsTrigger());
  // The collider sits on a child, yet belongs to the body on its parent.
  EXPECT_EQ(zone->AttachedRigidBody(), body);
  auto* handle =
      crate.GetTransform().Find("Handle")->GetSceneObject().GetComponent<Engine::CapsuleCollider>();
  EXPECT_EQ(handle->Direction(), 0);
  Engine::RaycastHit hit;
  // Looks at the crate's layer 9 with triggers ignored, so the Zone sphere cannot be the answer.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, 1 << 9,
                               Engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider.Get(), box);
  EXPECT_NEAR(hit.point.y, 4, 1e-4f);  // centre 2 + 1, half height 1
}

}  // namespace
