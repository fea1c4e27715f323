/*
 * Turns a collider's local box into an oriented world box. The 0.5f is needed because Box stores
 * half extents while Size is the full edge length.
 */
#include "base/extensions/BoxColliderExtensions.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace Tavik::Base {

Box BoxColliderExtensions::GetWorldBox(const Engine::BoxCollider& collider) {
  const Engine::Transform& transform = collider.GetTransform();
  return Box(transform.TransformPoint(collider.Center()),
             collider.Size() * transform.LossyScale() * 0.5f, transform.Rotation());
}

}  // namespace Tavik::Base
