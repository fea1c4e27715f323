/*
 * Defines the walk's two helpers that need the complete Canvas type, which the header only
 * forward-declares.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/ui/Canvas.h"

namespace Engine {

bool CanvasTree::IsNestedCanvas(const SceneObject& object) {
  return object.GetComponent<Canvas>() != nullptr;
}

Transform& CanvasTree::TransformOf(Canvas& canvas) {
  return canvas.GetTransform();
}

}  // namespace Engine
