#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace Engine {
class Camera;
class Collider;
class Transform;
class Renderer;
class SceneObject;
}  // namespace Engine

// Where a shop object shows on the screen: the rectangle, in pixels, around the meshes its
// renderers draw. The renderers are gathered once (`Gather`), so that following a target
// from frame to frame looks nothing up and allocates nothing.
class DrawnRect {
 public:
  // Takes the active renderers on `object` and below it; an object without any shows nowhere.
  void Gather(const Engine::SceneObject& object);
  void Forget() {
    renderers_.clear();
    collider_ = {};
  }
  bool Empty() const { return renderers_.empty(); }
  // The rectangle the gathered meshes cover as `camera` sees them; false when there is none
  // or part of one lies behind the camera's near plane.
  bool OnScreen(const Engine::Camera& camera, Engine::Rect& pixels) const;
  // Where a press picks the object: the middle of its first collider (on it or below it), else
  // where it stands; in the world.
  Engine::Vector3 AimPoint() const;
  // The same for one object, gathered on the spot (for those who ask once).
  static bool Of(const Engine::SceneObject& object, const Engine::Camera& camera,
                 Engine::Rect& pixels);

 private:
  std::vector<Engine::Ref<Engine::Renderer>> renderers_;
  Engine::Ref<Engine::Collider> collider_;
  Engine::Ref<Engine::Transform> place_;
};
