#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace Engine {

// Top-down, so that every parent sits where the layout wants it before its children's
// local positions are worked out. Inactive subtrees and nested canvases (which place their
// own elements) are left alone.
void Canvas::SyncTree(Transform& transform, const Rect& parentRect) const {
  Rect rect = parentRect;
  if (auto* element = transform.GetSceneObject().GetComponent<RectTransform>()) {
    rect = element->CanvasRectIn(parentRect);
    const Vector2 pivotPoint = Vector2{rect.x, rect.y} + rect.Size() * element->Pivot();
    Vector3 world;
    if (!TryCanvasToWorldPoint(pivotPoint, world)) return;
    const Transform* parent = transform.Parent();
    element->FollowLayout(parent ? parent->InverseTransformPoint(world) : world);
  }
  for (Transform* child : transform.Children()) {
    SceneObject& object = child->GetSceneObject();
    if (object.ActiveInHierarchy() && !object.GetComponent<Canvas>()) SyncTree(*child, rect);
  }
}

Camera* Canvas::WorldCamera() const {
  if (Camera* assigned = worldCamera.Get()) return assigned;
  return Camera::Main();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera = camera;
}

float Canvas::ScaleFactor() const {
  // Blending the two ratios in log space treats doubling and halving alike.
  const float width = referenceResolution.x > 0
                          ? static_cast<float>(Screen::Width()) / referenceResolution.x
                          : 1.0f;
  const float height = referenceResolution.y > 0
                           ? static_cast<float>(Screen::Height()) / referenceResolution.y
                           : 1.0f;
  float match = matchWidthOrHeight;
  if (!(match >= 0.0f)) match = 0.0f;  // NaN too
  if (match > 1.0f) match = 1.0f;
  const float blended = std::log2(width) * (1.0f - match) + std::log2(height) * match;
  const float scale = std::exp2(blended);
  return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

Vector2 Canvas::Size() const {
  return Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} /
         ScaleFactor();
}

bool Canvas::TryCanvasToWorldPoint(const Vector2& canvasPoint, Vector3& world) const {
  const Camera* camera = WorldCamera();
  if (!camera) return false;
  const Vector2 screen = CanvasToScreenPoint(canvasPoint);
  world = camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, planeDistance});
  return true;
}

void Canvas::SyncTransforms() {
  const Camera* camera = WorldCamera();
  if (!camera) return;
  // The canvas faces its camera; its elements lie in its plane.
  GetTransform().SetRotation(camera->GetTransform().Rotation());
  SyncTree(GetTransform(), Rect{});
}

void Canvas::OnEnable() {
  GetSceneObject().GetWorld().Service<UiInput>().AddCanvas(*this);
  SyncTransforms();
}

void Canvas::OnDisable() {
  if (UiInput* input = GetSceneObject().GetWorld().FindService<UiInput>())
    input->RemoveCanvas(*this);
}

void Canvas::AfterUpdate() {
  SyncTransforms();
}

void Canvas::Reflect(ClassBuilder<Canvas>& c) {
  c.Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
