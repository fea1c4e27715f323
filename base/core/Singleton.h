#pragma once

#include <vector>

#include "base/core/SingletonBehaviour.h"
#include "base/core/SingletonSearch.h"
#include "engine/core/World.h"

namespace Tavik::Base {

// Base of a scene component that exists once and is reached from anywhere through
// T::Instance(): `class Main : public Singleton<Main>`. The first component of T to wake
// becomes the instance and its scene object is kept across scene loads; any later one
// destroys its own scene object (children and other components included) when it wakes.
// Set-up of the derived class goes in OnAwake(). Main thread only.
template <class T>
class Singleton : public SingletonBehaviour<T> {
 public:
  using Super = SingletonBehaviour<T>;
  // The instance. When none has woken yet, the components of T on active objects of the
  // loaded scenes are searched and the first one found becomes the instance at once (its
  // OnAwake runs later, when it wakes). With none found the error is logged and nullptr
  // returned, on every such call; several found are logged and the first is taken.
  static T* Instance() {
    if (T* known = SingletonBehaviour<T>::Known()) return known;
    Engine::World* world = Engine::World::CurrentOrNull();
    T* found = SingletonSearch::First(world ? world->FindAll<T>() : std::vector<T*>());
    if (found) SingletonBehaviour<T>::Claim(*found);
    return found;
  }
  // The instance as it stands, without a search (and so without the error): nullptr until
  // one has woken or been handed out by Instance(). For those who only look.
  static T* Existing() { return SingletonBehaviour<T>::Known(); }

 protected:
  Singleton() = default;
};

}  // namespace Tavik::Base
