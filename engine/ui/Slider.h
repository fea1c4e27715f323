#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace Engine {

template <class T>
class ClassBuilder;
class Image;
class RectTransform;

// A UI element that sets a value from 0 to 1 along its width: a press on it (the track, or
// the knob or anything else of its own) takes the value under the pointer at once, and the
// pointer held down drags it on until it is released, wherever the pointer goes (UiInput).
// The knob is anchored along the track at the value; a fill image, when there is one, is
// filled to it. Every change the pointer makes raises `onValueChanged` with the new value;
// letting go (the end of a drag or of a tap) raises `onReleased` once with the value then: the
// moment to keep it.
// Mouse and touch are the same pointer: a touch arrives where it presses.
class Slider final : public Behaviour {
 public:
  using Super = Behaviour;
  float Value() const { return value; }
  // Shows `value` (clamped to 0..1) without raising onValueChanged: for whoever holds it.
  void SetValue(float value);
  Event<float>& OnValueChanged() { return onValueChanged; }
  Event<float>& OnReleased() { return onReleased; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  bool IsDraggable() const { return interactable && IsActiveAndEnabled(); }
  // Moves the value to where `screenPixels` lies along the track, raising onValueChanged
  // when it changes.
  void DragTo(const Vector2& screenPixels);
  // The pointer that pressed it lets go (or it stops being draggable under the pointer).
  void Release() { onReleased.Invoke(value); }

  static void Reflect(ClassBuilder<Slider>& c);

 protected:
  void Wake() override;

 private:
  void Show();

  float value = 1;
  bool interactable = true;
  Ref<RectTransform> knob;  // none: nothing moves
  Ref<Image> fill;          // none: nothing fills
  Event<float> onValueChanged;
  Event<float> onReleased;
};

}  // namespace Engine
