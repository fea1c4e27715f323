#pragma once

#include "engine/core/Space.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class Transform;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {

// A pose: a position and an orientation. The default is all zeros, the rotation included
// (the zero quaternion, not the identity rotation).
struct PositionAndRotation {
  PositionAndRotation() = default;
  PositionAndRotation(const Engine::Vector3& position, const Engine::Quaternion& rotation)
      : position(position), rotation(rotation) {}
  // The pose of a transform: its local one with Space::Self, its world one otherwise.
  explicit PositionAndRotation(const Engine::Transform& transform,
                               Engine::Space space = Engine::Space::World);

  static void Reflect(Engine::ClassBuilder<PositionAndRotation>& c);

  bool operator==(const PositionAndRotation&) const = default;

  Engine::Vector3 position{0.0f, 0.0f, 0.0f};
  Engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Tavik::Base
