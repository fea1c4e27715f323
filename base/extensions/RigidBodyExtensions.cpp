/*
 * Applies linear drag per axis: with a step of 0.02, a drag of 5 keeps 0.9 of that axis's speed
 * and 0 leaves it unchanged.
 */
#include "base/extensions/RigidBodyExtensions.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"

namespace Tavik::Base {

void RigidBodyExtensions::ApplyDrag(Engine::RigidBody& body, const Engine::Vector3& drag) {
  const float step = Engine::Time::FixedDeltaTime();
  body.SetVelocity(body.Velocity() * (Engine::Vector3(1, 1, 1) - drag * step));
}

}  // namespace Tavik::Base
