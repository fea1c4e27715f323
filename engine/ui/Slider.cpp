/*
 * Keeps a value from 0 to 1 and mirrors it into a knob's anchors and an image's fill. Code sets it
 * silently through SetValue, the pointer through DragTo, which also raises the event; both end in
 * Show.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::SetValue(float v) {
  // clamp would pass NaN through, so NaN and both infinities become 0.
  value = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  Show();
}

void Slider::DragTo(const Vector2& screenPixels) {
  const auto* track = GetSceneObject().GetComponent<RectTransform>();
  Canvas* canvas = track ? track->GetCanvas() : nullptr;
  Vector2 point;
  if (!canvas || !canvas->TryScreenToCanvasPoint(screenPixels, point)) return;
  const Rect rect = track->CanvasRect();
  if (!(rect.width > 0)) return;
  // With x 100 and width 200, a point at 150 gives 0.25.
  const float dragged = std::clamp((point.x - rect.x) / rect.width, 0.0f, 1.0f);
  if (dragged == value) return;
  // Stored and shown before the event, so handlers reading Value() see the new one.
  value = dragged;
  Show();
  onValueChanged.Invoke(value);
}

void Slider::Wake() {
  SetValue(value);
}

void Slider::Show() {
  if (RectTransform* moved = knob.Get()) {
    moved->SetAnchorMin({value, moved->AnchorMin().y});
    moved->SetAnchorMax({value, moved->AnchorMax().y});
  }
  if (Image* filled = fill.Get()) filled->SetFillAmount(value);
}

void Slider::Reflect(ClassBuilder<Slider>& c) {
  c.Field("value", &Slider::value)
      .Field("interactable", &Slider::interactable)
      .Field("knob", &Slider::knob)
      .Field("fill", &Slider::fill)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Field("onReleased", &Slider::onReleased)
      .Method("SetValue", &Slider::SetValue);
}

}  // namespace Engine
