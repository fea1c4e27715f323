#include "base/components/ActivateOnKeypress.h"

#include <algorithm>
#include <vector>

#include "engine/content/ClassBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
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
  const auto& current = GetTransform().Children();
  const bool changes =
      std::any_of(current.begin(), current.end(), [active](const Engine::Transform* child) {
        return child->GetSceneObject().ActiveSelf() != active;
      });
  if (!changes) return;  // the key held frame after frame costs nothing
  // Children woken by this may change the list; go by the children there were at the start.
  std::vector<Engine::Ref<Engine::SceneObject>> children;
  for (Engine::Transform* child : GetTransform().Children())
    children.emplace_back(child->GetSceneObject());
  for (const auto& child : children) {
    if (Engine::SceneObject* object = child.Get()) object->SetActive(active);
  }
}
