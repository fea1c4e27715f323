/*
 * These tests check PositionAndRotation as a plain pose: its default, its construction from a
 * transform in local or world space, and its reading from JSON through FieldCodec. The transform
 * case uses a moved and turned parent so that the two spaces give different answers.
 */
#include "base/values/PositionAndRotation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/BaseTypes.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::MakeQuaternion;
using Engine::Quaternion;
using Engine::Space;
using Engine::Vector3;

class PositionAndRotationTest : public Testing::TestWorld {
 protected:
  PositionAndRotationTest() { RegisterBaseTypes(); }
};

TEST_F(PositionAndRotationTest, DefaultIsAllZerosRotationIncluded) {
  const PositionAndRotation pose;
  EXPECT_EQ(pose.position, Vector3(0, 0, 0));
  EXPECT_EQ(pose.rotation, MakeQuaternion(0, 0, 0, 0));
}

TEST_F(PositionAndRotationTest, TakesTheLocalPoseForSelfAndTheWorldPoseOtherwise) {
  Engine::SceneObject& parent = Create("Parent");
  // The parent's 90 degree turn about y carries the child's (0, 0, 1) to (1, 0, 0), and its offset
  // then puts the child at about (2, 2, 3) in the world. Without a moved parent both spaces would
  // agree and prove nothing.
  parent.GetTransform().SetLocalPosition(Vector3(1, 2, 3));
  parent.GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));
  Engine::Transform& child = Create("Child", &parent).GetTransform();
  child.SetLocalPosition(Vector3(0, 0, 1));
  child.SetLocalEulerAngles(Vector3(0, 0, 30));

  const PositionAndRotation local(child, Space::Self);
  EXPECT_EQ(local.position, Vector3(0, 0, 1));
  EXPECT_EQ(local.rotation, child.LocalRotation());

  // Leaving the space out means world space, which the last check confirms against an explicit
  // Space::World.
  const PositionAndRotation world(child);
  EXPECT_EQ(world.position, child.Position());
  EXPECT_EQ(world.rotation, child.Rotation());
  EXPECT_NE(world.position, local.position);  // the case tells them apart
  EXPECT_EQ(PositionAndRotation(child, Space::World), world);
}

TEST_F(PositionAndRotationTest, ContentNamesItsFieldsPositionAndRotation) {
  Engine::ContentProblems problems;
  Engine::ReadContext context("pose.json", problems);
  PositionAndRotation pose;
  Engine::FieldCodec<PositionAndRotation>::Read(
      pose, nlohmann::json::parse(R"({"position": [1, 2, 3], "rotation": [0, 0, 0, 1]})"), context);

  EXPECT_TRUE(problems.empty());
  // The JSON lists a rotation as x, y, z, w, but this constructor takes w first, so [0, 0, 0, 1]
  // becomes Quaternion(1, 0, 0, 0), the identity.
  EXPECT_EQ(pose, PositionAndRotation(Vector3(1, 2, 3), Quaternion(1, 0, 0, 0)));
}

}  // namespace
}  // namespace Tavik::Base
