#pragma once

#include <string>

#include "engine/core/ObjectHandle.h"

namespace Engine {

class World;

// Base of everything the engine owns: scene objects, components, assets. Each object has
// a slot in the object table from construction until it is destroyed, which is what lets
// a Ref<T> tell a live object from a destroyed one.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle Handle() const { return handle_; }
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Destroys the object at the end of its world's current frame (at once when it belongs
  // to no world).
  static void Destroy(Object& object);
  // Destroys the object now. For loaders, tests and teardown.
  static void DestroyNow(Object& object);
  // Marks an object, or the scene object a component is on, to outlive scene loads. Its
  // tree moves to the scene of kept objects, which always runs: taken from a scene that
  // does not run yet, it wakes.
  static void KeepAcrossSceneLoads(Object& object);

  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  // Frees the object through its owner. After it returns, `this` is gone.
  virtual void DestroyImmediately() = 0;
  virtual void KeepAcrossSceneLoadsImpl() {}
  // The world that frees the object, or nullptr when none does.
  virtual World* OwningWorld() const { return nullptr; }
  // Frees the slot early, so that refs read as empty while the object is torn down.
  void ReleaseHandle();

 private:
  friend class World;
  ObjectHandle handle_;
  std::string name_;
  bool destroyPending_ = false;
};

}  // namespace Engine
