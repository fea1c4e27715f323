#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace Engine {

template <class T>
class ClassBuilder;

// A UI element that is clicked: a press and a release of the pointer both over this button
// (the topmost element under the pointer, through a graphic of its own or of its children)
// invoke `onClick` once. A button that is not interactable, disabled or inactive takes the
// pointer (its graphics still cover what lies below) but is never clicked. The graphics on
// the button's own object are drawn tinted: by `pressedColor` while it is held down, by
// `disabledColor` while it is not clickable.
class Button final : public Behaviour {
 public:
  using Super = Behaviour;
  Event<>& OnClick() { return onClick; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  // Whether a press or a release now would count for this button.
  bool IsClickable() const { return interactable && IsActiveAndEnabled(); }
  Color PressedColor() const { return pressedColor; }
  void SetPressedColor(const Color& color) { pressedColor = color; }
  Color DisabledColor() const { return disabledColor; }
  void SetDisabledColor(const Color& color) { disabledColor = color; }
  // What its graphics are multiplied by: the disabled tint when it is not clickable, else the
  // pressed tint when it is held down (UiInput::PressedButton), else white.
  Color Tint(bool heldDown) const;

  static void Reflect(ClassBuilder<Button>& c);

 private:
  Event<> onClick;
  bool interactable = true;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace Engine
