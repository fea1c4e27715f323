#pragma once

#include "base/math/Box.h"

namespace Engine {
class BoxCollider;
}

namespace Tavik::Base {

class BoxColliderExtensions {
 public:
  // The collider's box in world space: its centre carried through its transform, half its
  // size times the world scale, and the transform's world rotation.
  static Box GetWorldBox(const Engine::BoxCollider& collider);
};

}  // namespace Tavik::Base
