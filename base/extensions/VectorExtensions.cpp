/*
 * Builds new vectors by replacing, dropping or inserting a coordinate, leaving the arguments
 * unchanged. Vector2XZ and Vector3XZ undo each other if the caller keeps y: (1, 5, 2) becomes (1,
 * 2), and with y 5 becomes (1, 5, 2) again.
 */
#include "base/extensions/VectorExtensions.h"

#include <cmath>

namespace Tavik::Base {

using Engine::Vector2;
using Engine::Vector3;

float VectorExtensions::MagnitudeXY(const Vector3& vector) {
  // (3, 4, 12) gives 5. The squares are formed first, so very large coordinates can overflow to
  // infinity.
  return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Vector2 VectorExtensions::WithX(const Vector2& vector2, float value) {
  return {value, vector2.y};
}
Vector2 VectorExtensions::WithY(const Vector2& vector2, float value) {
  return {vector2.x, value};
}
Vector3 VectorExtensions::WithX(const Vector3& vector3, float value) {
  return {value, vector3.y, vector3.z};
}
Vector3 VectorExtensions::WithY(const Vector3& vector3, float value) {
  return {vector3.x, value, vector3.z};
}
Vector3 VectorExtensions::WithZ(const Vector3& vector3, float value) {
  return {vector3.x, vector3.y, value};
}

Vector2 VectorExtensions::Vector2XZ(const Vector3& vector3) {
  return {vector3.x, vector3.z};
}
Vector3 VectorExtensions::Vector3XZ(const Vector2& vector2, float y) {
  // The 2D y goes into z, and the separate y argument supplies the height.
  return {vector2.x, y, vector2.y};
}

}  // namespace Tavik::Base
