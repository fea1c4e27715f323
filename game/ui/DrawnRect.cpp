/*
 * Finds the screen rectangle around an object's meshes, and a world point to press it at. Gather
 * collects the renderers, the first collider and the transform; OnScreen and AimPoint then work
 * from those references on each call, so movement is followed, but renderers added later are
 * missed until the next Gather.
 */
#include "game/ui/DrawnRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

void DrawnRect::Gather(const Engine::SceneObject& object) {
  renderers_.clear();
  collider_ = Engine::Ref<Engine::Collider>(object.GetComponentInChildren<Engine::Collider>());
  place_ = Engine::Ref<Engine::Transform>(&object.GetTransform());
  for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(false)) {
    if (renderer->DrawnMesh()) renderers_.emplace_back(renderer);
  }
}

bool DrawnRect::OnScreen(const Engine::Camera& camera, Engine::Rect& pixels) const {
  bool any = false;
  Engine::Vector2 low{0, 0}, high{0, 0};
  for (const Engine::Ref<Engine::Renderer>& ref : renderers_) {
    const Engine::Renderer* renderer = ref.Get();
    // Checked on each call, since a renderer may have been destroyed or switched off since Gather.
    if (!renderer || !renderer->GetSceneObject().ActiveInHierarchy()) continue;
    const Engine::Bounds& bounds = renderer->DrawnMesh()->GetBounds();
    const Engine::Transform& transform = renderer->GetTransform();
    // The bits of corner choose the signs: corner 5 (binary 101) is +x, -y, +z. Each corner of the
    // mesh's local box goes through the transform, so rotation and scale count.
    for (int corner = 0; corner < 8; ++corner) {
      const Engine::Vector3 e = bounds.extents;
      const Engine::Vector3 local =
          bounds.center + Engine::Vector3{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y,
                                          corner & 4 ? e.z : -e.z};
      const Engine::Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(local));
      // One corner too near or behind rejects the whole object, because its projected position
      // would not be meaningful.
      if (screen.z <= camera.NearClipPlane()) return false;
      const Engine::Vector2 point{screen.x, screen.y};
      // The first point seeds both limits; starting from {0, 0} would stretch the rectangle to the
      // screen's origin.
      low = any ? glm::min(low, point) : point;
      high = any ? glm::max(high, point) : point;
      any = true;
    }
  }
  // On false, pixels keeps what the caller had in it.
  if (any) pixels = Engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  return any;
}

Engine::Vector3 DrawnRect::AimPoint() const {
  if (const Engine::Collider* collider = collider_.Get())
    return collider->GetTransform().TransformPoint(collider->Center());
  const Engine::Transform* place = place_.Get();
  return place ? place->Position() : Engine::Vector3{0, 0, 0};
}

bool DrawnRect::Of(const Engine::SceneObject& object, const Engine::Camera& camera,
                   Engine::Rect& pixels) {
  DrawnRect rect;
  rect.Gather(object);
  return rect.OnScreen(camera, pixels);
}
