#include "engine/ui/UiInput.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Walks a canvas in drawing order; the last graphic containing the point is the topmost.
void FindTopmost(Transform& transform, const Rect& parentRect, const Vector2& point,
                 Graphic*& topmost) {
  SceneObject& object = transform.GetSceneObject();
  Rect rect = parentRect;
  if (const auto* element = object.GetComponent<RectTransform>()) {
    rect = element->CanvasRectIn(parentRect);
    if (rect.Contains(point)) {
      for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) topmost = graphic;
      }
    }
  }
  for (Transform* child : transform.Children()) {
    SceneObject& childObject = child->GetSceneObject();
    if (childObject.ActiveInHierarchy() && !childObject.GetComponent<Canvas>()) {
      FindTopmost(*child, rect, point, topmost);
    }
  }
}

}  // namespace

UiInput::UiInput(World& world) : world_(world) {
  world_.AddService(FramePhase::Tweens, *this);
  // Made first, so it is also torn down after this.
  world_.Service<RenderService>().SetCanvasSource(this);
}

UiInput::~UiInput() {
  world_.RemoveService(FramePhase::Tweens, *this);
  if (RenderService* render = world_.FindService<RenderService>()) render->SetCanvasSource(nullptr);
}

bool UiInput::IsPointerOverUi(World& world) {
  const UiInput* input = world.FindService<UiInput>();
  return input && input->Raycast(world.GetInput().PointerPosition()) != nullptr;
}

Graphic* UiInput::Raycast(const Vector2& screenPixels) const {
  Graphic* topmost = nullptr;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    Graphic* onCanvas = nullptr;
    FindTopmost(canvas->GetTransform(), Rect{}, canvas->ScreenToCanvasPoint(screenPixels),
                onCanvas);
    if (onCanvas) topmost = onCanvas;
  }
  return topmost;
}

Button* UiInput::ButtonAt(const Vector2& screenPixels) const {
  Graphic* graphic = Raycast(screenPixels);
  return graphic ? graphic->GetComponentInParent<Button>() : nullptr;
}

void UiInput::AppendCanvases(std::vector<const Canvas*>& out) const {
  for (const Ref<Canvas>& ref : canvases_) {
    const Canvas* canvas = ref.Get();
    if (canvas && canvas->IsActiveAndEnabled()) out.push_back(canvas);
  }
}

void UiInput::AddCanvas(Canvas& canvas) {
  RemoveCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void UiInput::RemoveCanvas(Canvas& canvas) {
  // Destroyed canvases read as empty and go too.
  std::erase_if(canvases_,
                [&canvas](const Ref<Canvas>& ref) { return ref.IsEmpty() || ref == &canvas; });
}

void UiInput::Run(World& world) {
  const InputState& input = world.GetInput();
  // A press and its release may come in the same frame: the press is taken first.
  if (input.PrimaryPressedThisFrame()) {
    Button* button = ButtonAt(input.PointerPosition());
    pressed_ = button && button->IsClickable() ? button : nullptr;
  }
  if (input.PrimaryReleasedThisFrame()) {
    Button* armed = pressed_.Get();
    pressed_.Reset();
    if (armed && armed->IsClickable() && ButtonAt(input.PointerPosition()) == armed)
      armed->OnClick().Invoke();
  }
}

}  // namespace Engine
