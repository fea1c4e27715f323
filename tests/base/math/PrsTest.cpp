/*
 * Checks that a Prs built from a Transform holds its world pose with the lossy scale or its local
 * values, as the Space argument says, and that a default one is all zeros.
 */
#include "base/math/Prs.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace Tavik::Base {
namespace {

using Engine::Vector3;

class PrsTest : public Testing::TestWorld {};

TEST_F(PrsTest, TakesTheWorldPoseAndLossyScaleOrTheLocalOnes) {
  Engine::SceneObject& parent = Create("Parent");
  parent.GetTransform().SetLocalPosition(Vector3(1, 0, 0));
  parent.GetTransform().SetLocalScale(Vector3(2, 2, 2));
  parent.GetTransform().SetLocalEulerAngles(Vector3(0, 90, 0));
  Engine::Transform& child = Create("Child", &parent).GetTransform();
  child.SetLocalPosition(Vector3(0, 0, 1));
  child.SetLocalScale(Vector3(1, 3, 1));
  child.SetLocalEulerAngles(Vector3(0, 0, 30));

  const Prs world(child, Engine::Space::World);
  EXPECT_EQ(world, Prs(child.Position(), child.Rotation(), child.LossyScale()));
  // The parent's 2 times the child's 3; the parent scales all axes alike, so the rotations do not
  // disturb the product.
  EXPECT_NEAR(world.scale.y, 6.0f, 1e-5f);

  const Prs local(child, Engine::Space::Self);
  EXPECT_EQ(local, Prs(Vector3(0, 0, 1), child.LocalRotation(), Vector3(1, 3, 1)));
  EXPECT_NE(world.position, local.position);
}

TEST_F(PrsTest, DefaultIsAllZerosRotationIncluded) {
  // A zero quaternion is not the identity, whose w is 1, so a default Prs does not stand for an
  // unturned pose.
  EXPECT_EQ(Prs(), Prs(Vector3(0, 0, 0), Engine::MakeQuaternion(0, 0, 0, 0), Vector3(0, 0, 0)));
}

}  // namespace
}  // namespace Tavik::Base
