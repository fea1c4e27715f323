#pragma once

namespace Engine {

class Canvas;
class RectTransform;
class SceneObject;

// The components a canvas's walk needs of each object it passes: its RectTransform (an
// object without one has its parent's rectangle) and its Canvas (a canvas below another is
// walked on its own). Found once, kept in the object's ComponentMemo and found again only
// after its components changed, so the walks of a frame in which none changed look nothing
// up; each look is counted in the world's UiInput.
struct CanvasNode {
  RectTransform* element;
  Canvas* canvas;

  static CanvasNode Of(const SceneObject& object);
};

}  // namespace Engine
