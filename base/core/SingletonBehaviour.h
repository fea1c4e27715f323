#pragma once

#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tavik::Base {

// What Singleton<T> and LazySingleton<T> share: the one instance of T in each world, and the
// wake-up in which a component of T claims that role in its world or, when another
// component has it there, removes its whole scene object. T is the class deriving from it.
//
// The world keeps its instance by handle, so it reads as empty again once its scene object
// is destroyed, and the next search starts afresh. Worlds side by side have an instance
// each; the static functions reach the current world's.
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

  // The current world's instance, or nullptr when there is none (yet, or any more, or no
  // world runs).
  static T* Known() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->FindInstance<T>() : nullptr;
  }
  // Makes `instance` the instance in its world and lets its scene object outlive scene loads.
  static void Claim(T& instance) {
    instance.GetSceneObject().GetWorld().SetInstance(instance);
    Engine::Object::KeepAcrossSceneLoads(instance);
  }
};

template <class T>
void SingletonBehaviour<T>::Wake() {
  static_assert(std::is_base_of_v<SingletonBehaviour<T>, T>,
                "T must derive from its singleton base");
  T& self = static_cast<T&>(*this);
  Engine::World& world = GetSceneObject().GetWorld();
  if (!world.FindInstance<T>()) Claim(self);
  if (world.FindInstance<T>() == &self) {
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
