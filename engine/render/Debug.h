#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// Draws debug lines into the current world's DebugLines (std::logic_error without a world).
class Debug {
 public:
  // A line from `start` to `end` in world space, shown for `duration` seconds of scaled time
  // (0: a single frame), hidden behind nearer geometry when `depthTest` is set.
  static void DrawLine(const Vector3& start, const Vector3& end, const Color& color,
                       float duration = 0, bool depthTest = true);
};

}  // namespace Engine
