#include "engine/camera/Impulse.h"

#include <cmath>

namespace Engine {

Vector3 Impulse::DisplacementAt(double now) const {
  const double age = now - startTime;
  if (age < 0.0 || HasEnded(now)) return {0.0f, 0.0f, 0.0f};
  const float t = static_cast<float>(age);
  // Squared fade: strongest at the start, sliding smoothly into stillness at the end.
  const float fade = 1.0f - t / duration;
  const float wave = std::sin(2.0f * 3.14159265358979f * frequency * t);
  return velocity * (amplitude * wave * fade * fade);
}

}  // namespace Engine
