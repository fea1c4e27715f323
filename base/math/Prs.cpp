/*
 * Copies a transform's position, rotation and scale into a plain value, which does not follow the
 * transform afterwards, and registers the three fields with the class builder.
 */
#include "base/math/Prs.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"

namespace Tavik::Base {

Prs::Prs(const Engine::Transform& transform, Engine::Space space) {
  // Any space other than World takes the local branch.
  if (space == Engine::Space::World) {
    position = transform.Position();
    rotation = transform.Rotation();
    scale = transform.LossyScale();
  } else {
    position = transform.LocalPosition();
    rotation = transform.LocalRotation();
    scale = transform.LocalScale();
  }
}

void Prs::Reflect(Engine::ClassBuilder<Prs>& c) {
  c.Field("position", &Prs::position).Field("rotation", &Prs::rotation).Field("scale", &Prs::scale);
}

}  // namespace Tavik::Base
