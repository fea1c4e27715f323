#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Testing {

// Makes `object` a UI element with its lower-left corner at (x, y) of its parent's lower-left
// corner, in canvas units, and the given size.
inline Engine::SceneObject& PlaceElement(Engine::SceneObject& object, float x, float y, float width,
                                         float height) {
  auto& rect = object.AddComponent<Engine::RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({x, y});
  rect.SetSizeDelta({width, height});
  return object;
}

}  // namespace Testing
