#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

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

 protected:
  void DestroyImmediately() override;
  void KeepAcrossSceneLoadsImpl() override;

 private:
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
};

}  // namespace Engine
