#pragma once

#include "engine/core/Space.h"
#include "engine/math/MathTypes.h"

namespace Engine {
class Transform;
template <class T>
class ClassBuilder;
}  // namespace Engine

namespace Tavik::Base {

// A position, rotation and scale together. The default is all zeros, the rotation
// included (the zero quaternion, not the identity rotation).
struct Prs {
  Prs() = default;
  Prs(const Engine::Vector3& position, const Engine::Quaternion& rotation,
      const Engine::Vector3& scale)
      : position(position), rotation(rotation), scale(scale) {}
  // A transform's world pose and lossy scale with Space::World, its local ones otherwise.
  Prs(const Engine::Transform& transform, Engine::Space space);

  static void Reflect(Engine::ClassBuilder<Prs>& c);

  bool operator==(const Prs&) const = default;

  Engine::Vector3 position{0.0f, 0.0f, 0.0f};
  Engine::Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
  Engine::Vector3 scale{0.0f, 0.0f, 0.0f};
};

}  // namespace Tavik::Base
