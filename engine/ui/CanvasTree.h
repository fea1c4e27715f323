#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasNode.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;

// Walks a canvas's elements in drawing order — a parent before its children, siblings in
// order. Inactive subtrees and nested canvases (walked on their own) are left out. Hit
// tests, layout and drawing all walk this way, so what is drawn is what takes the pointer.
// The walk finds each object's components through CanvasNode, so it looks nothing up in a
// frame in which no object's components changed.
class CanvasTree {
 public:
  // Calls visit(SceneObject&, const Rect& rect, RectTransform* element) with each object's
  // shown rectangle in canvas units (RectTransform::ShownRect; an object without a
  // RectTransform has its parent's). `visit` returns whether to go on into the children.
  template <class F>
  static void Visit(Canvas& canvas, F&& visit);

  // The walk that lays the canvas out: calls place(SceneObject&, const Rect& layout,
  // RectTransform* element) with each object's layout rectangle; `place` returns the
  // rectangle its children lie in, or nothing to leave them out.
  template <class F>
  static void Walk(Canvas& canvas, F&& place);

 private:
  template <class F>
  static void WalkNode(Transform& transform, const Rect& parentRect, F& place);
  static Transform& TransformOf(Canvas& canvas);
};

template <class F>
void CanvasTree::Visit(Canvas& canvas, F&& visit) {
  Walk(canvas,
       [&](SceneObject& object, const Rect& layout, RectTransform* element) -> std::optional<Rect> {
         const Rect rect = element ? element->ShownRect(layout, canvas) : layout;
         if (!visit(object, rect, element)) return std::nullopt;
         return rect;
       });
}

template <class F>
void CanvasTree::Walk(Canvas& canvas, F&& place) {
  WalkNode(TransformOf(canvas), Rect{}, place);
}

template <class F>
void CanvasTree::WalkNode(Transform& transform, const Rect& parentRect, F& place) {
  SceneObject& object = transform.GetSceneObject();
  RectTransform* element = CanvasNode::Of(object).element;
  const std::optional<Rect> rect =
      place(object, element ? element->CanvasRectIn(parentRect) : parentRect, element);
  if (!rect) return;
  // By index: the walk runs every frame and must not allocate; a visit changes no children.
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Transform& child = transform.GetChild(i);
    const SceneObject& childObject = child.GetSceneObject();
    if (childObject.ActiveInHierarchy() && !CanvasNode::Of(childObject).canvas)
      WalkNode(child, *rect, place);
  }
}

}  // namespace Engine
