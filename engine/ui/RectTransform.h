#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/ElementGraphics.h"

namespace Engine {

class Canvas;
class RectCollider;
template <class T>
class ClassBuilder;

// The layout of a UI element, a component beside its scene object's Transform. The element's
// rectangle is worked out in canvas units from the rectangle of the nearest ancestor with a
// RectTransform (the canvas's own object covers the whole canvas):
//
//   anchor box  = parent's rect between anchorMin and anchorMax (fractions 0..1 of it)
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box corner + anchor box size * pivot + anchoredPosition
//   rect        = the rectangle of that size with its pivot (fractions of it) at the pivot point
//
// The Transform follows the layout: the canvas moves the Transform onto the pivot point's
// place on the canvas plane, but only when that place changes, so code that moves the
// Transform itself (a picture following the finger, a tween) keeps control of it until the
// layout or the canvas changes. The element is then drawn and hit where code put it: its
// shown rectangle is the layout's, moved as far as the Transform was moved, and its children
// lie in the shown one. Transform scale and rotation do not change the rectangle.
class RectTransform final : public Component {
 public:
  using Super = Component;
  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(const Vector2& v) { Change(anchorMin, v); }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(const Vector2& v) { Change(anchorMax, v); }
  Vector2 Pivot() const { return pivot; }
  void SetPivot(const Vector2& v) { Change(pivot, v); }
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(const Vector2& v) { Change(anchoredPosition, v); }
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(const Vector2& v) { Change(sizeDelta, v); }

  // The element's rectangle in canvas units (origin at the canvas's lower-left corner).
  // Outside any canvas the parent rectangle is empty, at the origin.
  Rect CanvasRect() const;
  // The same, given the rectangle of the parent element (for walks down the hierarchy).
  Rect CanvasRectIn(const Rect& parentRect) const;
  // The pivot point in canvas units.
  Vector2 PivotPoint() const;
  // The canvas this element is drawn on: the nearest one at or above it, or nullptr.
  Canvas* GetCanvas() const;
  // The pivot point's place on the canvas plane; false when there is no canvas or camera.
  bool TryGetWorldPosition(Vector3& world) const;
  // The rectangle the element is drawn and hit in, in canvas units: `layout` (its rectangle
  // from CanvasRectIn) moved by as far as code has moved the Transform from where `canvas`
  // last placed it. The layout's own while the Transform is there, and always for the
  // canvas's own object, which the others are measured from.
  Rect ShownRect(const Rect& layout, const Canvas& canvas) const;
  // Where the element is drawn on the screen, in pixels from the bottom left: its shown
  // rectangle through its canvas's mapping to the screen; empty, at the origin, outside any
  // canvas.
  Rect ScreenRect() const;
  // The collider sized to this element, while one is enabled on its object.
  RectCollider* FittedCollider() const;
  // What is drawn of the element, as last looked up: whoever draws it refreshes it first.
  ElementGraphics& Graphics() { return graphics_; }

  static void Reflect(ClassBuilder<RectTransform>& c);

 private:
  friend class Canvas;
  friend class RectCollider;
  // Sets a field of the layout, counted as a change of it (Transform::CountChangesIn) when
  // it is one.
  void Change(Vector2& field, const Vector2& value);
  // Puts the Transform at `local` unless the layout asked for that place already.
  void FollowLayout(const Vector3& local);

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector3 lastPlaced_{0.0f, 0.0f, 0.0f};
  bool placed_ = false;
  Ref<RectCollider> fitted_;
  ElementGraphics graphics_;
};

}  // namespace Engine
