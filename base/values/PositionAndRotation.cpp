/*
 * Builds a pose from a transform and registers its two parts as named fields.
 */
#include "base/values/PositionAndRotation.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"

namespace Tavik::Base {

// Both initialisers test the same space, so a pose never mixes local and world parts.
PositionAndRotation::PositionAndRotation(const Engine::Transform& transform, Engine::Space space)
    : position(space == Engine::Space::Self ? transform.LocalPosition() : transform.Position()),
      rotation(space == Engine::Space::Self ? transform.LocalRotation() : transform.Rotation()) {}

void PositionAndRotation::Reflect(Engine::ClassBuilder<PositionAndRotation>& c) {
  c.Field("position", &PositionAndRotation::position)
      .Field("rotation", &PositionAndRotation::rotation);
}

}  // namespace Tavik::Base
