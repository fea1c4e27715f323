#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;

// Something attached to exactly one scene object. Its name is its scene object's name.
// The forwarding look-ups are defined in SceneObject.h, which every user includes.
class Component : public Object {
 public:
  SceneObject& GetSceneObject() const { return *owner_; }
  Transform& GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string name) override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // The same look-ups as refs, for fields kept beyond the call.
  template <class T>
  Ref<T> GetComponentRef() const {
    return Ref<T>(GetComponent<T>());
  }
  template <class T>
  Ref<T> GetComponentInChildrenRef(bool includeInactive = false) const {
    return Ref<T>(GetComponentInChildren<T>(includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParentRef(bool includeInactive = false) const {
    return Ref<T>(GetComponentInParent<T>(includeInactive));
  }

 protected:
  void DestroyImmediately() override;
  void KeepAcrossSceneLoadsImpl() override;
  World* OwningWorld() const override;

 private:
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
};

}  // namespace Engine
