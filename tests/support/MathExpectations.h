#pragma once

#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"

namespace Testing {

// Each component of `actual` within `tolerance` of `expected`.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected,
                       float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two rotations are the same when they move the three axes to the same places (q and -q
// are one rotation).
inline void ExpectSameRotation(const Engine::Quaternion& actual, const Engine::Quaternion& expected,
                               float tolerance = 1e-4f) {
  for (const Engine::Vector3& axis :
       {Engine::Vector3(1, 0, 0), Engine::Vector3(0, 1, 0), Engine::Vector3(0, 0, 1)}) {
    ExpectNear(actual * axis, expected * axis, tolerance);
  }
}

}  // namespace Testing
