/*
 * Fixes the argument order of the Box constructors as centre, half extents, rotation, with the
 * identity rotation when none is given; six different numbers make any swap visible.
 */
#include "base/math/Box.h"

#include <gtest/gtest.h>

namespace Tavik::Base {
namespace {

TEST(BoxTest, ConstructorsTakeTheCentreFirstAndDefaultToNoRotation) {
  const Engine::Quaternion turned = Engine::Euler(Engine::Vector3(0, 90, 0));
  const Box rotated(Engine::Vector3(1, 2, 3), Engine::Vector3(4, 5, 6), turned);
  EXPECT_EQ(rotated.center, Engine::Vector3(1, 2, 3));
  EXPECT_EQ(rotated.halfExtents, Engine::Vector3(4, 5, 6));
  EXPECT_EQ(rotated.rotation, turned);

  const Box plain(Engine::Vector3(1, 2, 3), Engine::Vector3(4, 5, 6));
  EXPECT_EQ(plain.center, Engine::Vector3(1, 2, 3));
  EXPECT_EQ(plain.halfExtents, Engine::Vector3(4, 5, 6));
  EXPECT_EQ(plain.rotation, Engine::IdentityRotation());
}

}  // namespace
}  // namespace Tavik::Base
