/*
 * Fetches the canvas's transform here, where Canvas is a complete type.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/ui/Canvas.h"

namespace Engine {

Transform& CanvasTree::TransformOf(Canvas& canvas) {
  return canvas.GetTransform();
}

}  // namespace Engine
