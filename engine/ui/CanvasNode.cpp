/*
 * Answers which RectTransform and Canvas an object carries from two slots of its memo, refilled
 * when the memo's version no longer matches the object's.
 */
#include "engine/ui/CanvasNode.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace Engine {

namespace {
constexpr int kElement = 0;
constexpr int kCanvas = 1;
}  // namespace

CanvasNode CanvasNode::Of(const SceneObject& object) {
  ComponentMemo& memo = object.Memo();
  // An absent component is stored as null, so an object with neither is not searched again until
  // its version moves.
  if (memo.version != object.ComponentsVersion()) {
    memo.version = object.ComponentsVersion();
    memo.found[kElement] = object.GetComponent<RectTransform>();
    memo.found[kCanvas] = object.GetComponent<Canvas>();
    if (UiInput* input = object.GetWorld().FindService<UiInput>()) input->CountComponentLookup();
  }
  // Static casts: the memo holds what the look-ups above found, of these classes.
  return CanvasNode{static_cast<RectTransform*>(memo.found[kElement]),
                    static_cast<Canvas*>(memo.found[kCanvas])};
}

}  // namespace Engine
