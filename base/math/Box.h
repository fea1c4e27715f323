#pragma once

#include "engine/math/MathTypes.h"

namespace Tavik::Base {

// An oriented box in world space: its centre, half its size along each of its own axes and
// the orientation of those axes. The box queries and the debug box drawing take one.
class Box {
 public:
  Box(const Engine::Vector3& center, const Engine::Vector3& halfExtents,
      const Engine::Quaternion& orientation);
  // An axis-aligned box (the identity rotation).
  Box(const Engine::Vector3& center, const Engine::Vector3& halfExtents);

  Engine::Vector3 halfExtents;
  Engine::Vector3 center;
  Engine::Quaternion rotation;
};

}  // namespace Tavik::Base
