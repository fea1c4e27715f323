#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A UI element that is clicked: a press and a release of the pointer both over this button
// (the topmost element under the pointer, through a graphic of its own or of its children)
// invoke `onClick` once. A button that is not interactable, disabled or inactive takes the
// pointer (its graphics still cover what lies below) but is never clicked.
class Button final : public Behaviour {
 public:
  using Super = Behaviour;
  Event<>& OnClick() { return onClick; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Whether a press or a release now would count for this button.
  bool IsClickable() const { return interactable && IsActiveAndEnabled(); }

  static void Reflect(ClassBuilder<Button>& c);

 private:
  Event<> onClick;
  bool interactable = true;
};

}  // namespace Engine
