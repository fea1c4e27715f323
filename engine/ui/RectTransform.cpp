/*
 * Works out an element's rectangle from its ancestors' and keeps its Transform in step with the
 * layout. CanvasRect climbs the parents and passes each rectangle down through CanvasRectIn, which
 * a walk can call directly with the rectangle it already has. FollowLayout records where the
 * layout last put the Transform, and ShownRect measures later moves from that record.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasNode.h"
#include "engine/ui/RectCollider.h"

namespace Engine {

Rect RectTransform::CanvasRect() const {
  if (const Canvas* canvas = CanvasNode::Of(GetSceneObject()).canvas) {
    const Vector2 size = canvas->Size();
    return Rect{0.0f, 0.0f, size.x, size.y};
  }
  // Ancestors without a RectTransform are skipped, as they would only pass on their own parent's
  // rectangle.
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    if (const RectTransform* parent = CanvasNode::Of(t->GetSceneObject()).element) {
      return CanvasRectIn(parent->CanvasRect());
    }
  }
  return CanvasRectIn(Rect{});
}

Rect RectTransform::CanvasRectIn(const Rect& parentRect) const {
  if (const Canvas* canvas = CanvasNode::Of(GetSceneObject()).canvas) {
    const Vector2 size = canvas->Size();
    return Rect{0.0f, 0.0f, size.x, size.y};
  }
  const Vector2 parentMin{parentRect.x, parentRect.y};
  const Vector2 parentSize = parentRect.Size();
  // In a parent of 1000 by 500 at the origin, the default fields give a box of no size at (500,
  // 250), a size of (100, 100) and so a lower-left corner at (450, 200).
  const Vector2 boxMin = parentMin + parentSize * anchorMin;
  const Vector2 boxSize = parentSize * (anchorMax - anchorMin);
  const Vector2 size = boxSize + sizeDelta;
  const Vector2 pivotPoint = boxMin + boxSize * pivot + anchoredPosition;
  const Vector2 min = pivotPoint - size * pivot;
  return Rect{min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::PivotPoint() const {
  const Rect rect = CanvasRect();
  return Vector2{rect.x, rect.y} + rect.Size() * pivot;
}

Canvas* RectTransform::GetCanvas() const {
  return GetComponentInParent<Canvas>(true);
}

bool RectTransform::TryGetWorldPosition(Vector3& world) const {
  const Canvas* canvas = GetCanvas();
  return canvas && canvas->TryCanvasToWorldPoint(PivotPoint(), world);
}

Rect RectTransform::ScreenRect() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return {};
  const Rect shown = ShownRect(CanvasRect(), *canvas);
  const Vector2 low = canvas->CanvasToScreenPoint({shown.x, shown.y});
  const Vector2 high =
      canvas->CanvasToScreenPoint({shown.x + shown.width, shown.y + shown.height});
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

Rect RectTransform::ShownRect(const Rect& layout, const Canvas& canvas) const {
  const Transform& transform = GetTransform();
  const Vector3 local = transform.LocalPosition();
  if (!placed_ || local == lastPlaced_ || CanvasNode::Of(GetSceneObject()).canvas)
    return layout;
  // Both positions go through the parent as it stands now, so the difference is this element's own
  // move and not its parent's.
  const Transform* parent = transform.Parent();
  Vector2 now;
  Vector2 laid;
  if (!canvas.TryWorldToCanvasPoint(parent ? parent->TransformPoint(local) : local, now) ||
      !canvas.TryWorldToCanvasPoint(parent ? parent->TransformPoint(lastPlaced_) : lastPlaced_,
                                    laid)) {
    return layout;  // moved out of the camera's sight: no better place to show it
  }
  const Vector2 moved = now - laid;
  return Rect{layout.x + moved.x, layout.y + moved.y, layout.width, layout.height};
}

RectCollider* RectTransform::FittedCollider() const {
  return fitted_.Get();
}

void RectTransform::Change(Vector2& field, const Vector2& value) {
  if (field == value) return;
  field = value;
  GetTransform().CountChange();
}

void RectTransform::FollowLayout(const Vector3& local) {
  // The test is against the last place asked for, not the Transform's present position, so an
  // unchanged layout does not undo a move made by code. Without placed_, a first placing at the
  // origin would match the initial lastPlaced_ and be skipped.
  if (placed_ && lastPlaced_ == local) return;
  GetTransform().SetLocalPosition(local);
  lastPlaced_ = local;
  placed_ = true;
}

void RectTransform::Reflect(ClassBuilder<RectTransform>& c) {
  c.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Engine
