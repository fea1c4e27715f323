#pragma once

#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Tavik::Base {

// What Singleton<T> and LazySingleton<T> share: the one instance of T, and the wake-up in
// which a component of T claims that role or, when another component has it, removes its
// whole scene object. T is the class deriving from it.
//
// The instance is held by Ref, so it reads as empty again once its scene object is
// destroyed (or its world torn down), and the next search starts afresh.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
 public:
  using Super = Engine::Behaviour;

 protected:
  SingletonBehaviour() = default;

  // The set-up of the derived class, in place of its own wake-up: called once, at the end
  // of the wake-up, on the instance only. It may already have been handed out by Instance()
  // before this runs.
  virtual void OnAwake() {}

  // Final: a derived class that handled the wake-up itself would also run on duplicates.
  void Wake() final;

  // The instance, or nullptr when there is none (yet, or any more).
  static T* Known() { return instance_.Get(); }
  // Makes `instance` the instance and lets its scene object outlive scene loads.
  static void Claim(T& instance) {
    instance_ = instance;
    Engine::Object::KeepAcrossSceneLoads(instance);
  }

 private:
  static inline Engine::Ref<T> instance_;
};

template <class T>
void SingletonBehaviour<T>::Wake() {
  static_assert(std::is_base_of_v<SingletonBehaviour<T>, T>,
                "T must derive from its singleton base");
  T& self = static_cast<T&>(*this);
  if (!Known()) Claim(self);
  if (Known() == &self) {
    OnAwake();
    return;
  }
  // A second instance. Destroying waits for the end of the frame, so the object is also
  // switched off now: until then none of its components may wake, start or update.
  Engine::SceneObject& object = GetSceneObject();
  object.SetActive(false);
  Engine::Object::Destroy(object);
}

}  // namespace Tavik::Base
