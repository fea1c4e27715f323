/*
 * Maps points between screen pixels, canvas units and world space for a canvas, and keeps the
 * transforms of its elements where the layout puts them. World-space canvases work through their
 * own transform and unitsPerPixel, while the other modes go through the screen scale and a camera.
 * SyncTransforms walks the element tree and calls Place on each object, which turns a layout
 * rectangle into a world position using those same conversions. It then records a change count and
 * a layout key, which LayoutStale compares so that AfterUpdate repeats the walk only when
 * something changed.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <optional>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasNode.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace Engine {

// Falls back to the main camera when none is assigned; the result can still be null, so callers
// check it.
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
  // With a reference of 800x600, a 1600x600 screen and a match of 0.5, the ratios 2 and 1 have
  // logs 1 and 0, which blend to 0.5 and give a scale of about 1.41.
  const float blended = std::log2(width) * (1.0f - match) + std::log2(height) * match;
  const float scale = std::exp2(blended);
  // A screen side of 0 makes its log minus infinity, so the blend ends as 0 or NaN and the scale
  // becomes 1. Size can therefore divide by the result.
  return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

Vector2 Canvas::Size() const {
  if (renderMode == CanvasRenderMode::WorldSpace) {
    const RectTransform* rect = CanvasNode::Of(GetSceneObject()).element;
    return rect ? rect->SizeDelta() : Vector2{0.0f, 0.0f};
  }
  return Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} /
         ScaleFactor();
}

Vector2 Canvas::PivotPoint() const {
  const RectTransform* rect = CanvasNode::Of(GetSceneObject()).element;
  return rect ? Size() * rect->Pivot() : Vector2{0.0f, 0.0f};
}

// For a 200x100 canvas with its pivot at (0.5, 0.5) and unitsPerPixel 0.01, the point (150, 50) is
// 50 units right of the pivot and becomes (0.5, 0, 0).
Vector3 Canvas::CanvasToLocalPoint(const Vector2& canvasPoint) const {
  return Vector3((canvasPoint - PivotPoint()) * unitsPerPixel, 0.0f);
}

bool Canvas::TryWorldRayToCanvasPoint(const Vector2& pixels, Vector2& canvasPoint) const {
  const Camera* camera = WorldCamera();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(pixels);
  const Transform& transform = GetTransform();
  const Vector3 normal = transform.Forward();
  const float along = glm::dot(normal, ray.Direction());
  // A ray parallel to the plane never meets it. The negated test also turns away NaN, and fabs
  // lets the ray hit from either side.
  if (!(std::fabs(along) > 1e-6f)) return false;
  const float distance = glm::dot(transform.Position() - ray.Origin(), normal) / along;
  // A negative distance means the plane lies behind the ray's origin.
  if (!(distance >= 0.0f)) return false;
  return TryPlanePointToCanvasPoint(ray.GetPoint(distance), canvasPoint);
}

bool Canvas::TryPlanePointToCanvasPoint(const Vector3& world, Vector2& canvasPoint) const {
  // A canvas of no size (or a scale that is not a number) has no point to hit.
  if (!(unitsPerPixel > 0.0f)) return false;
  const Vector3 local = GetTransform().InverseTransformPoint(world);
  // Nor has one whose transform is scaled to nothing.
  const Vector2 point = Vector2(local) / unitsPerPixel + PivotPoint();
  // The output is written only after this test, so a failed call leaves the caller's point
  // untouched.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  canvasPoint = point;
  return true;
}

bool Canvas::TryScreenToCanvasPoint(const Vector2& pixels, Vector2& canvasPoint) const {
  if (renderMode == CanvasRenderMode::WorldSpace)
    return TryWorldRayToCanvasPoint(pixels, canvasPoint);
  canvasPoint = ScreenToCanvasPoint(pixels);
  return true;
}

bool Canvas::TryCanvasToWorldPoint(const Vector2& canvasPoint, Vector3& world) const {
  if (renderMode == CanvasRenderMode::WorldSpace) {
    world = GetTransform().TransformPoint(CanvasToLocalPoint(canvasPoint));
    return true;
  }
  const Camera* camera = WorldCamera();
  if (!camera) return false;
  const Vector2 screen = CanvasToScreenPoint(canvasPoint);
  world = camera->ScreenToWorldPoint(Vector3{screen.x, screen.y, planeDistance});
  return true;
}

Matrix4x4 Canvas::CanvasToWorldMatrix() const {
  const Vector2 offset = -PivotPoint() * unitsPerPixel;
  // Scales first and then shifts by the scaled pivot, which is the same mapping as
  // CanvasToLocalPoint.
  const Matrix4x4 toLocal = glm::scale(glm::translate(Matrix4x4(1.0f), Vector3(offset, 0.0f)),
                                       Vector3(unitsPerPixel, unitsPerPixel, 1.0f));
  return GetTransform().LocalToWorldMatrix() * toLocal;
}

bool Canvas::TryWorldToCanvasPoint(const Vector3& world, Vector2& canvasPoint) const {
  if (renderMode == CanvasRenderMode::WorldSpace)
    return TryPlanePointToCanvasPoint(world, canvasPoint);
  const Camera* camera = WorldCamera();
  if (!camera) return false;
  const Vector3 screen = camera->WorldToScreenPoint(world);
  if (!(screen.z > 0.0f)) return false;
  const Vector2 point = ScreenToCanvasPoint(Vector2{screen.x, screen.y});
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  canvasPoint = point;
  return true;
}

void Canvas::SyncTransforms() {
  UiInput& ui = GetSceneObject().GetWorld().Service<UiInput>();
  ++layouts_;
  if (renderMode == CanvasRenderMode::ScreenSpaceCamera) {
    const Camera* camera = WorldCamera();
    // Leaves the recorded count and key as they were, so a stale layout stays stale and is tried
    // again in the next AfterUpdate.
    if (!camera) return;
    // The canvas faces its camera; its elements lie in its plane.
    const Quaternion facing = camera->GetTransform().Rotation();
    if (GetTransform().Rotation() != facing) GetTransform().SetRotation(facing);
  }
  // Top-down, so that every parent sits where the layout wants it before its children's
  // local positions are worked out.
  uint64_t* changes = ui.LayoutChangeCounter();
  CanvasTree::Walk(*this, [&](SceneObject& object, const Rect& layout, RectTransform* element) {
    return Place(object, layout, element, changes);
  });
  // What the layout itself moved is laid out already.
  laidOutFor_ = CanvasLayoutKey::Of(*this);
  laidOutAtChange_ = ui.LayoutChanges();
}

std::optional<Rect> Canvas::Place(SceneObject& object, const Rect& layout, RectTransform* element,
                                  uint64_t* changes) {
  Transform& transform = object.GetTransform();
  // Done before the early returns, so that moves of an object without a rectangle are counted too.
  transform.CountChangesIn(changes);
  if (!element) return layout;
  // A layout at (100, 50) of size 200x100 with a pivot of (0.5, 0.5) gives (200, 100).
  const Vector2 pivotPoint = Vector2{layout.x, layout.y} + layout.Size() * element->Pivot();
  Vector3 world;
  if (!TryCanvasToWorldPoint(pivotPoint, world)) return std::nullopt;
  const Transform* parent = transform.Parent();
  // FollowLayout takes the position in the parent's space, which for an object without a parent is
  // world space.
  element->FollowLayout(parent ? parent->InverseTransformPoint(world) : world);
  const Rect shown = element->ShownRect(layout, *this);
  if (RectCollider* collider = element->FittedCollider()) collider->Fit(*this, shown);
  // Worked out now, so that the next move from here goes stale, and is counted, even when a
  // parent without a rectangle of its own is what moves.
  transform.LocalToWorldMatrix();
  return shown;
}

bool Canvas::LayoutStale() const {
  const UiInput* ui = GetSceneObject().GetWorld().FindService<UiInput>();
  // The count belongs to the world's UiInput, not to this canvas, so a change counted for another
  // canvas makes this one stale as well.
  return !ui || ui->LayoutChanges() != laidOutAtChange_ || CanvasLayoutKey::Of(*this) != laidOutFor_;
}

void Canvas::OnEnable() {
  GetSceneObject().GetWorld().Service<UiInput>().AddCanvas(*this);
  // Lays out at once, so the elements are in place without waiting for the first AfterUpdate.
  SyncTransforms();
}

void Canvas::OnDisable() {
  if (UiInput* input = GetSceneObject().GetWorld().FindService<UiInput>())
    input->RemoveCanvas(*this);
}

void Canvas::AfterUpdate() {
  if (LayoutStale()) SyncTransforms();
}

void Canvas::Reflect(ClassBuilder<Canvas>& c) {
  c.Field("renderMode", &Canvas::renderMode)
      .Field("unitsPerPixel", &Canvas::unitsPerPixel)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .RequireComponent<RectTransform>();
}

}  // namespace Engine
