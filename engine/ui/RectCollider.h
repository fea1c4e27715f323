#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace Engine {

class BoxCollider;
class Canvas;
template <class T>
class ClassBuilder;

// Makes the BoxCollider on a UI element cover the element's shown rectangle on the canvas
// plane, in world units, so that what flies at the drawn element hits its collider on every
// screen shape; nothing on the canvas is scaled for it. The box is `depth` canvas units deep
// across the plane, centred on it. The canvas fits the box whenever it lays its elements out
// (and once when this is enabled); the box changes only when the rectangle's size or place
// in the object's frame does, so physics rebuilds nothing while the screen stays. The box's
// size and centre are thus the canvas's to set.
class RectCollider final : public Behaviour {
 public:
  using Super = Behaviour;
  float Depth() const { return depth; }
  void SetDepth(float canvasUnits) { depth = canvasUnits; }

  // Called by the canvas with the element's shown rectangle, in canvas units.
  void Fit(const Canvas& canvas, const Rect& rect);

  static void Reflect(ClassBuilder<RectCollider>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float depth = 10.0f;
  Ref<BoxCollider> box_;  // the one on this object, found when enabled
};

}  // namespace Engine
