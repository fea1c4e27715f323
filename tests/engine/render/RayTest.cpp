/*
 * Checks that a ray stores its direction at unit length, that GetPoint measures distance along it
 * from the origin, and that a direction without a usable length becomes zero, so every point of
 * that ray is its origin.
 */
#include "engine/render/Ray.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(RayTest, DirectionIsNormalisedAndGetPointWalksAlongIt) {
  const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 5));
  EXPECT_EQ(ray.Direction(), Vector3(0, 0, 1));
  EXPECT_EQ(ray.GetPoint(0), Vector3(1, 2, 3));
  EXPECT_EQ(ray.GetPoint(4), Vector3(1, 2, 7));
  EXPECT_EQ(ray.GetPoint(-1), Vector3(1, 2, 2));
}

TEST(RayTest, LongAndDegenerateDirections) {
  // Squaring 3e30 overflows a float, so a length taken the plain way would be infinite. The true
  // length is 5e30, which gives 0.6 and 0.8.
  const Ray huge(Vector3(0), Vector3(3e30f, 4e30f, 0));
  EXPECT_NEAR(huge.Direction().x, 0.6f, 1e-6f);
  EXPECT_NEAR(huge.Direction().y, 0.8f, 1e-6f);
  for (const Vector3& bad : {Vector3(0), Vector3(std::numeric_limits<float>::infinity(), 0, 0),
                             Vector3(std::numeric_limits<float>::quiet_NaN(), 1, 0)}) {
    const Ray ray(Vector3(1, 1, 1), bad);
    EXPECT_EQ(ray.Direction(), Vector3(0));
    EXPECT_EQ(ray.GetPoint(10), Vector3(1, 1, 1));
  }
}

TEST(RayTest, DefaultLooksForwardFromTheOrigin) {
  const Ray ray;
  EXPECT_EQ(ray.GetPoint(2), Vector3(0, 0, 2));
}

}  // namespace
}  // namespace Engine
