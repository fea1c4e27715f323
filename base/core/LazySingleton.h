#pragma once

#include <vector>

#include "base/core/ClassName.h"
#include "base/core/SingletonBehaviour.h"
#include "engine/core/World.h"

namespace Tavik::Base {

// Like Singleton<T>, except that T::Instance() makes the instance when there is none: a new
// scene object named after T, kept across scene loads, with a T of default field values
// whose OnAwake has run by the time Instance() returns. Logs nothing. Main thread only;
// Instance() needs a current world (std::logic_error otherwise).
template <class T>
class LazySingleton : public SingletonBehaviour<T> {
 public:
  using Super = SingletonBehaviour<T>;
  static T* Instance() {
    if (T* known = SingletonBehaviour<T>::Known()) return known;
    Engine::World& world = Engine::World::Current();
    const std::vector<T*> found = world.FindAll<T>();
    if (!found.empty()) {
      // Kept across scene loads here too: a component found before it woke would otherwise
      // stay in its scene, as it finds itself already chosen when it wakes.
      SingletonBehaviour<T>::Claim(*found.front());
      return found.front();
    }
    // Kept across scene loads before the component is added: that scene always runs, so
    // adding it wakes it at once, and it claims the role for itself. The active scene may
    // not run yet: a single-mode load has the new one active while the old ones go.
    Engine::SceneObject& made = world.CreateSceneObject(ClassName(typeid(T)));
    Engine::Object::KeepAcrossSceneLoads(made);
    made.template AddComponent<T>();
    return SingletonBehaviour<T>::Known();
  }

 protected:
  LazySingleton() = default;
};

}  // namespace Tavik::Base
