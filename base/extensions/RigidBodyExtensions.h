#pragma once

#include "engine/math/MathTypes.h"

namespace Engine {
class RigidBody;
}

namespace Tavik::Base {

class RigidBodyExtensions {
 public:
  // Damps the body's velocity by one physics step's worth of drag, each axis by its own
  // factor: v.x becomes v.x × (1 − drag.x × step length), and so on. Meant for PhysicsStep.
  static void ApplyDrag(Engine::RigidBody& body, const Engine::Vector3& drag);
};

}  // namespace Tavik::Base
