#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;

// Walks a canvas's elements in drawing order — a parent before its children, siblings in
// order — calling visit(SceneObject&, const Rect& rect, RectTransform* element) with each
// object's rectangle in canvas units (an object without a RectTransform has its parent's).
// `visit` returns whether to go on into the object's children. Inactive subtrees and nested
// canvases (walked on their own) are left out. Hit tests, layout and drawing all walk this
// way, so what is drawn is what takes the pointer.
class CanvasTree {
 public:
  template <class F>
  static void Visit(Canvas& canvas, F&& visit);

 private:
  template <class F>
  static void VisitNode(Transform& transform, const Rect& parentRect, F& visit);
  static bool IsNestedCanvas(const SceneObject& object);
  static Transform& TransformOf(Canvas& canvas);
};

template <class F>
void CanvasTree::Visit(Canvas& canvas, F&& visit) {
  VisitNode(TransformOf(canvas), Rect{}, visit);
}

template <class F>
void CanvasTree::VisitNode(Transform& transform, const Rect& parentRect, F& visit) {
  SceneObject& object = transform.GetSceneObject();
  RectTransform* element = object.GetComponent<RectTransform>();
  const Rect rect = element ? element->CanvasRectIn(parentRect) : parentRect;
  if (!visit(object, rect, element)) return;
  // By index: the walk runs every frame and must not allocate; a visit changes no children.
  for (int i = 0; i < transform.ChildCount(); ++i) {
    Transform& child = transform.GetChild(i);
    const SceneObject& childObject = child.GetSceneObject();
    if (childObject.ActiveInHierarchy() && !IsNestedCanvas(childObject))
      VisitNode(child, rect, visit);
  }
}

}  // namespace Engine
