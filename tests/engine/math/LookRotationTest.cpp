/*
 * Checks the rotation that turns +z onto a direction while keeping +y as near as it can to a given
 * up vector. Each case rotates both axes by the result and compares them with unit vectors. Inputs
 * that define no direction give the identity, and a missing or parallel up vector gives the
 * shortest turn from +z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "tests/support/MathExpectations.h"

namespace Engine {
namespace {

using Testing::ExpectNear;

TEST(LookRotationTest, TurnsForwardOntoTheDirectionAndUpTowardsTheUpVector) {
  struct Case {
    std::string name;
    Vector3 forward;
    Vector3 up;
    Vector3 expectedForward;
    Vector3 expectedUp;
  };
  const Vector3 y(0, 1, 0);
  // Each non-zero component of the unit vector along (0, 1, 1). Taking the forward part out of up
  // leaves (0, 0.5, -0.5), which normalises to (0, h, -h).
  const float h = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {"forward is identity", {0, 0, 1}, y, {0, 0, 1}, {0, 1, 0}},
      {"length does not matter", {0, 0, 5}, {0, 3, 0}, {0, 0, 1}, {0, 1, 0}},
      {"right", {1, 0, 0}, y, {1, 0, 0}, {0, 1, 0}},
      {"back", {0, 0, -1}, y, {0, 0, -1}, {0, 1, 0}},
      {"up is made square to forward", {0, 1, 1}, y, {0, h, h}, {0, h, -h}},
      {"a rolled up vector", {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},
      // No up vector can be kept: the shortest turn from +z.
      {"forward along up", {0, 1, 0}, y, {0, 1, 0}, {0, 0, -1}},
      {"zero up", {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {"back along up", {0, 0, -1}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}},
      {"zero forward is identity", {0, 0, 0}, y, {0, 0, 1}, {0, 1, 0}},
      {"not-a-number forward is identity", {std::nanf(""), 0, 1}, y, {0, 0, 1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quaternion q = LookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    ExpectNear(q * Vector3(0, 0, 1), c.expectedForward, 1e-5f);
    ExpectNear(q * Vector3(0, 1, 0), c.expectedUp, 1e-5f);
  }
}

TEST(LookRotationTest, MatchesTheEulerAnglesOfTheSameTurn) {
  // q and -q are the same rotation, so the absolute dot product of two unit quaternions is 1 when
  // they turn alike.
  EXPECT_NEAR(std::abs(glm::dot(LookRotation(Vector3(1, 0, 0)), Euler(Vector3(0, 90, 0)))), 1.0f,
              1e-6f);
  EXPECT_NEAR(std::abs(glm::dot(LookRotation(Vector3(0, 0, 1)), IdentityRotation())), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace Engine
