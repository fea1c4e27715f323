#include "engine/ui/SafeAreaFitter.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The layout rectangle the element lies in: its nearest ancestor element's.
Rect ParentRect(const RectTransform& element) {
  for (const Transform* t = element.GetTransform().Parent(); t; t = t->Parent()) {
    if (const auto* parent = t->GetSceneObject().GetComponent<RectTransform>())
      return parent->CanvasRect();
  }
  return Rect{};
}

}  // namespace

void SafeAreaFitter::Fit() {
  fittedWidth_ = Screen::Width();
  fittedHeight_ = Screen::Height();
  fittedArea_ = Screen::SafeArea();
  auto* element = GetComponent<RectTransform>();
  const Canvas* canvas = element ? element->GetCanvas() : nullptr;
  if (!canvas || canvas->RenderMode() == CanvasRenderMode::WorldSpace) return;
  const float scale = canvas->ScaleFactor();
  const Vector2 safeMin = Vector2{fittedArea_.x, fittedArea_.y} / scale;
  const Vector2 safeSize = fittedArea_.Size() / scale;
  const Rect parent = ParentRect(*element);
  const Vector2 parentMin{parent.x, parent.y};
  const Vector2 pivot = element->Pivot();
  // Stretched over the parent, then moved and resized by the difference: no division by a
  // parent size that may be zero.
  element->SetAnchorMin(Vector2{0.0f, 0.0f});
  element->SetAnchorMax(Vector2{1.0f, 1.0f});
  element->SetSizeDelta(safeSize - parent.Size());
  element->SetAnchoredPosition(safeMin + safeSize * pivot - (parentMin + parent.Size() * pivot));
}

void SafeAreaFitter::OnEnable() {
  Fit();
}

void SafeAreaFitter::Update() {
  if (Screen::Width() != fittedWidth_ || Screen::Height() != fittedHeight_ ||
      Screen::SafeArea() != fittedArea_) {
    Fit();
  }
}

void SafeAreaFitter::Reflect(ClassBuilder<SafeAreaFitter>& c) {
  c.RequireComponent<RectTransform>();
}

}  // namespace Engine
