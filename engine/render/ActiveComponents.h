#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

// Calls visit(T&) for every component of class T on an active scene object of the running
// scenes, in the order World::FindAll gives, without building a list. `visit` returns false
// to stop the walk; the walk returns false when it was stopped. The hierarchy must not change
// during the walk.
template <class T, class F>
bool ForEachActiveComponent(const Transform& node, F& visit) {
  const SceneObject& object = node.GetSceneObject();
  if (!object.ActiveInHierarchy()) return true;
  for (const auto& component : object.Components()) {
    if (T* match = dynamic_cast<T*>(component.get())) {
      if (!visit(*match)) return false;
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (!ForEachActiveComponent<T>(node.GetChild(i), visit)) return false;
  }
  return true;
}

template <class T, class F>
bool ForEachActiveComponent(World& world, F visit) {
  for (const auto& scene : world.LoadedScenes()) {
    for (const Transform* root : scene->Roots()) {
      if (!ForEachActiveComponent<T>(*root, visit)) return false;
    }
  }
  for (const Transform* root : world.PersistentScene().Roots()) {
    if (!ForEachActiveComponent<T>(*root, visit)) return false;
  }
  return true;
}

}  // namespace Engine
