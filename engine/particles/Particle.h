#pragma once

#include "engine/core/Ticks.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// One live particle of a particle system, in world space. Sizes are diameters.
struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};    // units per second
  Vector3 lastTested{0, 0, 0};  // where the collision test last left it
  Color color;
  float size = 1;
  Ticks age = 0;       // time since it was emitted
  Ticks lifetime = 0;  // time it lives
};

}  // namespace Engine
