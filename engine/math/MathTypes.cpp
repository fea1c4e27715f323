#include "engine/math/MathTypes.h"

#include <cmath>

namespace Engine {

Quaternion Euler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

static float NormalizeDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

Vector3 EulerAngles(const Quaternion& rotation) {
  // Reads the angles off the matrix R = Ry * Rx * Rz; m[c][r] is GLM's column-major layout.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return Vector3(NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
                 NormalizeDegrees(glm::degrees(z)));
}

namespace {

// The shortest turn from +z onto a unit vector.
Quaternion TurnFromForward(const Vector3& to) {
  const Vector3 forward(0.0f, 0.0f, 1.0f);
  const float cosine = glm::dot(forward, to);
  // Opposite directions: any half turn about an axis at right angles will do; take +y.
  if (cosine < -0.999999f) return MakeQuaternion(0.0f, 1.0f, 0.0f, 0.0f);
  const Vector3 axis = glm::cross(forward, to);
  return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (!(length > 1e-12f) || !std::isfinite(length)) return IdentityRotation();
  const Vector3 z = forward / length;
  const Vector3 side = glm::cross(up, z);
  const float sideLength = glm::length(side);
  // Compared with up's own length, so that a short up vector still counts.
  if (!(sideLength > 1e-6f * glm::length(up)) || !std::isfinite(sideLength)) {
    return TurnFromForward(z);
  }
  // The columns are where +x, +y and +z go; x = up × z, y = z × x keep the basis proper.
  const Vector3 x = side / sideLength;
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace Engine
