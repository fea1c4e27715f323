#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// One debug line as it was drawn: world-space end points, its colour, how long it stays (in
// seconds of scaled time; 0 for a single frame) and whether nearer geometry hides it.
struct DebugLine {
  Vector3 start{0.0f, 0.0f, 0.0f};
  Vector3 end{0.0f, 0.0f, 0.0f};
  Color color;
  float duration = 0;
  bool depthTest = true;
};

}  // namespace Engine
