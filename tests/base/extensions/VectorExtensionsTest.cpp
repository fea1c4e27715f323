/*
 * Pins down the vector helpers with fixed examples whose components mostly differ, so that a
 * swapped or altered component is noticed.
 */
#include <gtest/gtest.h>

#include "base/extensions/VectorExtensions.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tavik::Base::VectorExtensions;

TEST(VectorExtensionsTest, WithReplacesOneComponentOnly) {
  EXPECT_EQ(VectorExtensions::WithX(Vector2(1, 2), 9), Vector2(9, 2));
  EXPECT_EQ(VectorExtensions::WithY(Vector2(1, 2), 9), Vector2(1, 9));
  EXPECT_EQ(VectorExtensions::WithX(Vector3(1, 2, 3), 9), Vector3(9, 2, 3));
  EXPECT_EQ(VectorExtensions::WithY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
  EXPECT_EQ(VectorExtensions::WithZ(Vector3(1, 2, 3), 9), Vector3(1, 2, 9));
}

// The flat vector's y carries the z of the 3D one; the height is dropped one way and passed in the
// other.
TEST(VectorExtensionsTest, GroundPlaneConversionsSwapTheRolesOfYAndZ) {
  EXPECT_EQ(VectorExtensions::Vector2XZ(Vector3(1, 2, 3)), Vector2(1, 3));
  EXPECT_EQ(VectorExtensions::Vector3XZ(Vector2(1, 3), 2), Vector3(1, 2, 3));
}

TEST(VectorExtensionsTest, MagnitudeXYIgnoresZ) {
  // sqrt(9 + 16) = 5, while a z of 100 would swamp the result if it counted.
  EXPECT_FLOAT_EQ(VectorExtensions::MagnitudeXY(Vector3(3, -4, 100)), 5);
  EXPECT_FLOAT_EQ(VectorExtensions::MagnitudeXY(Vector3(0, 0, 7)), 0);
}

}  // namespace
