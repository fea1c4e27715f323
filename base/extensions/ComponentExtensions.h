#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Tavik::Base {

// Component look-ups relative to a component's scene object. Each operation takes the
// component it extends first; "c's object" is the scene object it is attached to.
class ComponentExtensions {
 public:
  // The first direct child of c's transform, in sibling order and active or not, that has a
  // T; that child's first T, or nullptr. Neither c's own object nor grandchildren count.
  template <class T>
  static T* GetComponentInDirectChildren(const Engine::Component& c);

  // For each direct child in sibling order that has a T, its first T.
  template <class T>
  static std::vector<T*> GetComponentsInDirectChildren(const Engine::Component& c);

  // value = the first T on c's object or, failing that, on its nearest ancestor that has
  // one; inactive objects are passed over unless includeInactive. Whether one was found.
  template <class T>
  static bool TryGetComponentInParent(const Engine::Component& c, T*& value,
                                      bool includeInactive = false);

  // value = the first T on c's object or its descendants (depth-first, sibling order);
  // inactive objects are passed over unless includeInactive. Whether one was found.
  template <class T>
  static bool TryGetComponentInChildren(const Engine::Component& c, T*& value,
                                        bool includeInactive = false);

  // Whether c's object is on the layer with that number.
  static bool CompareLayer(const Engine::Component& c, int layer);

  template <class T>
  static bool HasComponent(const Engine::Component& c) {
    return c.GetComponent<T>() != nullptr;
  }
};

template <class T>
T* ComponentExtensions::GetComponentInDirectChildren(const Engine::Component& c) {
  const Engine::Transform& transform = c.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (T* found = transform.GetChild(i).GetSceneObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> ComponentExtensions::GetComponentsInDirectChildren(const Engine::Component& c) {
  std::vector<T*> found;
  const Engine::Transform& transform = c.GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (T* component = transform.GetChild(i).GetSceneObject().GetComponent<T>())
      found.push_back(component);
  }
  return found;
}

template <class T>
bool ComponentExtensions::TryGetComponentInParent(const Engine::Component& c, T*& value,
                                                  bool includeInactive) {
  value = c.GetComponentInParent<T>(includeInactive);
  return value != nullptr;
}

template <class T>
bool ComponentExtensions::TryGetComponentInChildren(const Engine::Component& c, T*& value,
                                                    bool includeInactive) {
  value = c.GetComponentInChildren<T>(includeInactive);
  return value != nullptr;
}

}  // namespace Tavik::Base
