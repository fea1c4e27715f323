#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentMemo.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class World;

// A named node of a scene: a layer, an own active flag, a transform and components in
// order. Created through World::CreateSceneObject (or by instantiating a template); owned
// by its parent, or by its scene when it is at the top.
class SceneObject final : public Object {
 public:
  using Super = Object;
  ~SceneObject() override;

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  bool ActiveSelf() const { return activeSelf_; }
  // Active itself, every parent active, and in a scene that is running (templates never are).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }
  World& GetWorld() const { return *world_; }
  // Names from the top of the scene down, joined by '/'.
  std::string Path() const;

  template <class T>
  T& AddComponent() {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    auto component = std::make_unique<T>();
    T& result = *component;
    if constexpr (std::is_base_of_v<Behaviour, T>) result.hooks_ = Behaviour::HooksOf<T>();
    Attach(std::move(component), typeid(T));
    return result;
  }
  // Adds a component made elsewhere (by the content loader's factory) of the given class.
  Component& AddComponent(std::unique_ptr<Component> component);
  // Adds a component without adding the ones its class requires: for content and copies,
  // which list every component themselves. Call AddRequiredComponents when all are in.
  Component& AddComponentAsListed(std::unique_ptr<Component> component);
  void AddRequiredComponents();

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* found = dynamic_cast<T*>(c.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  // Self first, then the descendants depth-first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Grows whenever a component is added or removed, so what was found among the components
  // can be kept until it changes. Never 0: a reader may keep 0 for "not looked yet".
  uint64_t ComponentsVersion() const { return componentsVersion_; }
  // Room for a walk's findings among the components (see ComponentMemo). Writable through
  // a const object: keeping what was found changes nothing about the object.
  ComponentMemo& Memo() const { return memo_; }
  // Self, then every descendant depth-first in sibling order.
  std::vector<SceneObject*> Hierarchy();

 protected:
  void DestroyImmediately() override;
  void KeepAcrossSceneLoadsImpl() override;
  World* OwningWorld() const override { return world_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class BehaviourRunner;
  SceneObject(World& world, Scene& scene, std::string name);

  void Attach(std::unique_ptr<Component> component, std::type_index type);
  // Takes a component made elsewhere of a registered class: its hooks from the class's
  // description (a class not registered keeps every hook, which costs calls to empty ones).
  static void TakeHooksOfItsClass(Component& component);
  void RemoveComponent(Component& component);
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (T* found = dynamic_cast<T*>(c.get())) out.push_back(found);
    }
  }
  template <class T>
  void AppendInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  // Recomputes the cached activity of this subtree and moves it to `scene`, then tells
  // every behaviour whose state changed.
  void RefreshHierarchy();
  void SetSceneRecursive(Scene& scene);
  static void CollectTree(SceneObject& object, std::vector<SceneObject*>& out);
  void ComputeActive(std::vector<Ref<SceneObject>>& changed);
  // A change of what this object shows (its activity, its components), counted where its
  // own layout and its parent's are (Transform::CountChangesIn).
  void CountChange() const;

  World* world_;
  Scene* scene_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsVersion_ = 1;
  mutable ComponentMemo memo_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;         // its destruction has begun
  bool awaitingWake_ = false;  // became active in a batch that has not reached it yet
};

template <class T>
void SceneObject::AppendInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  AppendComponents(out);
  if (firstOnly && !out.empty()) return;
  for (Transform* child : transform_->children_) {
    child->GetSceneObject().AppendInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  AppendInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  AppendInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    const SceneObject& object = t->GetSceneObject();
    if (!includeInactive && !object.ActiveInHierarchy()) continue;
    if (T* found = object.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine
