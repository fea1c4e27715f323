#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Something a canvas draws over its element's rectangle (the RectTransform beside it): a
// colour and whether the element takes the pointer. Only active and enabled graphics with
// `raycastTarget` set are found by pointer hit tests.
class Graphic : public Behaviour {
 public:
  using Super = Behaviour;
  Color GetColor() const { return color; }
  void SetColor(const Color& c) { color = c; }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool target) { raycastTarget = target; }

  static void Reflect(ClassBuilder<Graphic>& c);

 protected:
  explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}

 private:
  Color color = Color::White();
  bool raycastTarget;
};

}  // namespace Engine
