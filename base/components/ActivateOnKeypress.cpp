#include "base/components/ActivateOnKeypress.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"

void ActivateOnKeypress::Reflect(Engine::ClassBuilder<ActivateOnKeypress>& c) {
  c.Field("ActivationKey", &ActivateOnKeypress::ActivationKey);
}

void ActivateOnKeypress::Wake() {
  SetActive(false);
}

void ActivateOnKeypress::Update() {
  if (Engine::Input::GetKey(ActivationKey)) SetActive(true);
}

void ActivateOnKeypress::SetActive(bool active) {
  const Engine::Transform& transform = GetTransform();
  bool changes = false;
  for (int i = 0; i < transform.ChildCount() && !changes; ++i)
    changes = transform.GetChild(i).GetSceneObject().ActiveSelf() != active;
  if (!changes) return;  // the key held frame after frame costs nothing
  // Children woken by this may change the list; go by the children there were at the start.
  for (Engine::Transform* child : transform.Children())
    child->GetSceneObject().SetActive(active);
}
