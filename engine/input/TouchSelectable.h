#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class TouchSelector;
template <class T>
class ClassBuilder;

// Makes its scene object, and the colliders of its rigid body, pickable by a TouchSelector.
// The selector that picks it and lets it go is passed to the handlers; it is a Ref because
// a handler may keep it beyond the call. A disabled or inactive selectable is not picked.
class TouchSelectable final : public Behaviour {
 public:
  using Super = Behaviour;
  Event<Ref<TouchSelector>>& OnSelected() { return onSelected; }
  Event<Ref<TouchSelector>>& OnReleased() { return onReleased; }

  static void Reflect(ClassBuilder<TouchSelectable>& c);

 private:
  Event<Ref<TouchSelector>> onSelected;
  Event<Ref<TouchSelector>> onReleased;
};

}  // namespace Engine
