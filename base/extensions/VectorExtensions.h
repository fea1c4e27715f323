#pragma once

#include "engine/math/MathTypes.h"

namespace Tavik::Base {

// Small reshapings of vectors; each operation takes the vector it extends first.
class VectorExtensions {
 public:
  // The length of (x, y); z is ignored.
  static float MagnitudeXY(const Engine::Vector3& vector);

  static Engine::Vector2 WithX(const Engine::Vector2& vector2, float value);
  static Engine::Vector2 WithY(const Engine::Vector2& vector2, float value);
  static Engine::Vector3 WithX(const Engine::Vector3& vector3, float value);
  static Engine::Vector3 WithY(const Engine::Vector3& vector3, float value);
  static Engine::Vector3 WithZ(const Engine::Vector3& vector3, float value);

  // The ground-plane part (x, z).
  static Engine::Vector2 Vector2XZ(const Engine::Vector3& vector3);
  // Back from the ground plane: (vector2.x, y, vector2.y).
  static Engine::Vector3 Vector3XZ(const Engine::Vector2& vector2, float y);
};

}  // namespace Tavik::Base
