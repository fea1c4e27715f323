#include "engine/ui/RectCollider.h"

#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void RectCollider::Reflect(ClassBuilder<RectCollider>& c) {
  c.Field("depth", &RectCollider::depth)
      .RequireComponent<RectTransform>()
      .RequireComponent<BoxCollider>();
}

void RectCollider::OnEnable() {
  box_ = GetComponent<BoxCollider>();
  RectTransform* element = GetComponent<RectTransform>();
  if (!element) return;
  element->fitted_ = this;
  // Fitted at once, so that physics never sees the box at its old size.
  if (const Canvas* canvas = element->GetCanvas())
    Fit(*canvas, element->ShownRect(element->CanvasRect(), *canvas));
}

void RectCollider::OnDisable() {
  RectTransform* element = GetComponent<RectTransform>();
  if (element && element->fitted_ == this) element->fitted_.Reset();
}

void RectCollider::Fit(const Canvas& canvas, const Rect& rect) {
  BoxCollider* box = box_.Get();
  const Vector2 low{rect.x, rect.y};
  const Vector2 high{rect.x + rect.width, rect.y + rect.height};
  Vector3 worldLow;
  Vector3 worldHigh;
  Vector3 worldAlong;
  if (!box || !canvas.TryCanvasToWorldPoint(low, worldLow) ||
      !canvas.TryCanvasToWorldPoint(high, worldHigh) ||
      !canvas.TryCanvasToWorldPoint(low + Vector2{depth, 0.0f}, worldAlong)) {
    return;
  }
  // In the object's own frame, which the box's size and centre are given in (its scale
  // taken out): the two corners, and the depth measured along the plane turned across it.
  const Transform& transform = GetTransform();
  const Vector3 a = transform.InverseTransformPoint(worldLow);
  const Vector3 b = transform.InverseTransformPoint(worldHigh);
  const Vector3 middle = (worldLow + worldHigh) * 0.5f;
  const Vector3 across = canvas.GetTransform().Forward() * glm::distance(worldLow, worldAlong);
  const float deep = glm::length(transform.InverseTransformPoint(middle + across) -
                                 transform.InverseTransformPoint(middle));
  const Vector3 size{std::fabs(b.x - a.x), std::fabs(b.y - a.y), deep};
  const Vector3 center = (a + b) * 0.5f;
  if (!std::isfinite(size.x + size.y + size.z + center.x + center.y + center.z)) return;
  if (box->Size() != size) box->SetSize(size);
  if (box->Center() != center) box->SetCenter(center);
}

}  // namespace Engine
