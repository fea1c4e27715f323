#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/input/DragPlane.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace Engine {

class Camera;
class Collider;
class Ray;
class TouchSelectable;
template <class T>
class ClassBuilder;

// Picks objects with the pointer. On a primary press that is not over the UI it casts a ray
// from the main camera through the pointer against `layerMask`; when the nearest collider hit
// has an enabled TouchSelectable on its own object, or else on its rigid body's object, that
// selectable is selected and told so. While the press is held and `drag` is on, the selected
// object follows the pointer on the `dragPlane` (its offset from the pointer's point on the
// plane is kept, so it does not jump). The release is reported to the selectable. One object
// at most is selected at a time; disabling the selector releases its selection.
//
// It works in Update, so the handlers of a press run in the frame of the press, before the
// routines and tweens of that frame.
class TouchSelector final : public Behaviour {
 public:
  using Super = Behaviour;
  LayerMask GetLayerMask() const { return layerMask; }
  void SetLayerMask(LayerMask mask) { layerMask = mask; }
  bool Drag() const { return drag; }
  void SetDrag(bool value) { drag = value; }
  Engine::DragPlane GetDragPlane() const { return dragPlane; }
  void SetDragPlane(Engine::DragPlane plane) { dragPlane = plane; }
  QueryTriggerInteraction TriggerInteraction() const { return triggerInteraction; }
  void SetTriggerInteraction(QueryTriggerInteraction value) { triggerInteraction = value; }

  // What is selected now, or nullptr.
  TouchSelectable* Selected() const { return selected_.Get(); }

  static void Reflect(ClassBuilder<TouchSelector>& c);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Press();
  void Select(TouchSelectable& selectable, const Camera& camera, const Ray& ray);
  void DragSelected();
  void Release();
  static TouchSelectable* SelectableOf(const Collider& collider);
  // Where the ray meets the drag plane; false when it runs along it or points away from it.
  bool PointOnPlane(const Ray& ray, Vector3& point) const;

  LayerMask layerMask = Physics::kDefaultRaycastLayers;
  bool drag = false;
  Engine::DragPlane dragPlane = Engine::DragPlane::FacingCamera;
  QueryTriggerInteraction triggerInteraction = QueryTriggerInteraction::UseGlobal;

  Ref<TouchSelectable> selected_;
  Vector3 planePoint_{0, 0, 0};
  Vector3 planeNormal_{0, 0, 1};
  Vector3 grabOffset_{0, 0, 0};  // the object's position less the pointer's point on the plane
};

}  // namespace Engine
