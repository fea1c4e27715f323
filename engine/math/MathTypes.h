#pragma once

// The engine's value types. Vectors and quaternions are GLM types; axes are +x right,
// +y up, +z forward (left-handed); angles are in degrees.
// GLM_FORCE_CTOR_INIT is set for every target (CMake): vectors start at zero, quaternions at
// identity.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// GLM's quaternion constructor takes w first; this takes the engine's x, y, z, w order.
inline Quaternion MakeQuaternion(float x, float y, float z, float w) {
  return Quaternion(w, x, y, z);
}
inline Quaternion IdentityRotation() {
  return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Euler angles in degrees, applied as rotation about z, then x, then y (q = qy * qx * qz).
Quaternion Euler(const Vector3& degrees);
// The Euler angles of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

// The rotation that turns +z onto `forward` and +y as close to `up` as it can, keeping +x
// at right angles to both. A zero (or not finite) forward gives the identity; when `up` is
// zero or parallel to forward, the shortest turn from +z onto forward is used instead.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));

}  // namespace Engine
