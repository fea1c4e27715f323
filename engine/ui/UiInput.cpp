/*
 * Turns the frame's pointer state into button clicks and slider drags. Raycast finds the topmost
 * graphic, and ButtonAt and SliderAt climb from it to the owning component. Run arms a button or
 * takes a slider on a press, and later frames act on those two references until the release.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Engine {

namespace {

// The last raycast-target graphic containing the point is the topmost.
Graphic* FindTopmost(Canvas& canvas, const Vector2& point) {
  Graphic* topmost = nullptr;
  CanvasTree::Visit(canvas, [&](SceneObject& object, const Rect& rect, RectTransform* element) {
    if (!element || !rect.Contains(point)) return true;
    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      // No break: a later matching component on the same object replaces an earlier one.
      if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) topmost = graphic;
    }
    return true;
  });
  return topmost;
}

}  // namespace

UiInput::UiInput(World& world) : world_(world) {
  world_.AddService(FramePhase::Tweens, *this);
}

UiInput::~UiInput() {
  world_.RemoveService(FramePhase::Tweens, *this);
}

bool UiInput::IsPointerOverUi(World& world) {
  const UiInput* input = world.FindService<UiInput>();
  return input && input->Raycast(world.GetInput().PointerPosition()) != nullptr;
}

Graphic* UiInput::Raycast(const Vector2& screenPixels) const {
  Graphic* topmost = nullptr;
  for (Canvas* canvas : canvases_.Items()) {
    Vector2 point;
    if (!canvas->TryScreenToCanvasPoint(screenPixels, point)) continue;
    if (Graphic* onCanvas = FindTopmost(*canvas, point)) topmost = onCanvas;
  }
  return topmost;
}

Button* UiInput::ButtonAt(const Vector2& screenPixels) const {
  Graphic* graphic = Raycast(screenPixels);
  return graphic ? graphic->GetComponentInParent<Button>() : nullptr;
}

Slider* UiInput::SliderAt(const Vector2& screenPixels) const {
  Graphic* graphic = Raycast(screenPixels);
  return graphic ? graphic->GetComponentInParent<Slider>() : nullptr;
}

Button* UiInput::PressedButton() const {
  Button* armed = pressed_.Get();
  if (!armed) return nullptr;
  return ButtonAt(world_.GetInput().PointerPosition()) == armed ? armed : nullptr;
}

void UiInput::AddCanvas(Canvas& canvas) {
  canvases_.Add(canvas);
}

void UiInput::RemoveCanvas(Canvas& canvas) {
  canvases_.Remove(canvas);
}

void UiInput::Run(World& world) {
  const InputState& input = world.GetInput();
  // A press and its release may come in the same frame: the press is taken first.
  if (input.PrimaryPressedThisFrame()) {
    Slider* slider = SliderAt(input.PointerPosition());
    // A press settles both references anew, so one that hits nothing clears them. A slider that is
    // not draggable is passed over, and a button above the same graphic may still be armed.
    dragged_ = slider && slider->IsDraggable() ? slider : nullptr;
    Button* button = dragged_.Get() ? nullptr : ButtonAt(input.PointerPosition());
    pressed_ = button && button->IsClickable() ? button : nullptr;
  }
  // Comes after the press, so a tap pressed and released in one frame still moves the slider and
  // raises its release.
  Drag(input);
  if (input.PrimaryReleasedThisFrame()) {
    Button* armed = pressed_.Get();
    // Cleared before the click, so PressedButton gives nullptr while the handler runs.
    pressed_.Reset();
    if (armed && armed->IsClickable() && ButtonAt(input.PointerPosition()) == armed)
      armed->OnClick().Invoke();
  }
}

void UiInput::Drag(const InputState& input) {
  Slider* slider = dragged_.Get();
  if (!slider) return;
  if (slider->IsDraggable()) slider->DragTo(input.PointerPosition());
  // IsDraggable is asked again because a handler of onValueChanged may have turned the slider off.
  // The held test ends a drag whose release was not seen in this frame's input.
  if (input.PrimaryReleasedThisFrame() || !input.PrimaryHeld() || !slider->IsDraggable()) {
    dragged_.Reset();
    slider->Release();
  }
}

}  // namespace Engine
