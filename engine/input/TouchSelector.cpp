#include "engine/input/TouchSelector.h"

#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchSelectable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/ui/UiInput.h"

namespace Engine {

void TouchSelector::Reflect(ClassBuilder<TouchSelector>& c) {
  c.Field("layerMask", &TouchSelector::layerMask)
      .Field("drag", &TouchSelector::drag)
      .Field("dragPlane", &TouchSelector::dragPlane)
      .Field("triggerInteraction", &TouchSelector::triggerInteraction);
}

void TouchSelector::Update() {
  // A press and its release may arrive in one frame: the object is selected, then let go.
  if (Input::GetPrimaryButtonDown()) Press();
  if (drag && selected_ && Input::GetPrimaryButton()) DragSelected();
  if (Input::GetPrimaryButtonUp()) Release();
}

void TouchSelector::OnDisable() {
  Release();
}

void TouchSelector::Press() {
  Release();  // a press without the release of the one before starts afresh
  // The UI takes the pointer first: a press on a button never picks what lies behind it.
  if (UiInput::IsPointerOverUi(GetSceneObject().GetWorld())) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
  RaycastHit hit;
  if (!Physics::Raycast(ray.Origin(), ray.Direction(), hit, Physics::kInfinity, layerMask,
                        triggerInteraction)) {
    return;
  }
  const Collider* collider = hit.collider.Get();
  if (TouchSelectable* selectable = collider ? SelectableOf(*collider) : nullptr) {
    Select(*selectable, *camera, ray);
  }
}

TouchSelectable* TouchSelector::SelectableOf(const Collider& collider) {
  auto usable = [](TouchSelectable* s) { return s && s->IsActiveAndEnabled() ? s : nullptr; };
  if (TouchSelectable* own = usable(collider.GetComponent<TouchSelectable>())) return own;
  const RigidBody* body = collider.AttachedRigidBody();
  return body ? usable(body->GetComponent<TouchSelectable>()) : nullptr;
}

void TouchSelector::Select(TouchSelectable& selectable, const Camera& camera, const Ray& ray) {
  selected_ = Ref<TouchSelectable>(selectable);
  const Ref<TouchSelector> self(*this);
  selectable.OnSelected().Invoke(self);
  // The handlers may have let it go (disabling this selector) or moved the object (lifting
  // it off the counter): the plane is set up where the object is now.
  if (!self || selected_ != &selectable) return;
  planePoint_ = selectable.GetTransform().Position();
  planeNormal_ =
      dragPlane == DragPlane::Horizontal ? Vector3(0, 1, 0) : camera.GetTransform().Forward();
  Vector3 onPlane;
  grabOffset_ = PointOnPlane(ray, onPlane) ? planePoint_ - onPlane : Vector3(0, 0, 0);
}

void TouchSelector::DragSelected() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  Vector3 onPlane;
  if (!PointOnPlane(camera->ScreenPointToRay(Input::PointerPosition()), onPlane)) return;
  selected_->GetTransform().SetPosition(onPlane + grabOffset_);
}

void TouchSelector::Release() {
  const Ref<TouchSelectable> released = selected_;
  selected_.Reset();
  // A selectable destroyed while held has nobody left to tell.
  if (TouchSelectable* selectable = released.Get())
    selectable->OnReleased().Invoke(Ref<TouchSelector>(*this));
}

bool TouchSelector::PointOnPlane(const Ray& ray, Vector3& point) const {
  const float along = glm::dot(ray.Direction(), planeNormal_);
  if (std::fabs(along) < 1e-6f) return false;
  const float distance = glm::dot(planePoint_ - ray.Origin(), planeNormal_) / along;
  if (!(distance >= 0) || !std::isfinite(distance)) return false;
  point = ray.GetPoint(distance);
  return true;
}

}  // namespace Engine
