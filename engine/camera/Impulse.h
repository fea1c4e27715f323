#pragma once

#include "engine/core/Ticks.h"
#include "engine/math/MathTypes.h"

namespace Engine {

// One shake in flight: a sine of `frequency` Hz along `velocity` (direction and strength),
// scaled by `amplitude`, fading to nothing over `duration` seconds from `startTime`
// (scaled world time).
struct Impulse {
  Vector3 position{0.0f, 0.0f, 0.0f};
  Vector3 velocity{0.0f, 0.0f, 0.0f};
  float amplitude = 1.0f;
  float frequency = 10.0f;
  float duration = 0.5f;
  double startTime = 0.0;

  bool HasEnded(double now) const { return Reached(ToTicks(now - startTime), ToTicks(duration)); }
  // The displacement the impulse gives at `now`: zero before its start and after its end.
  Vector3 DisplacementAt(double now) const;
};

}  // namespace Engine
