#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace Engine {

class Camera;
template <class T>
class ClassBuilder;

// The root of a user interface: the elements below it are laid out in canvas units on a
// rectangle that covers the screen, and drawn by a camera on a plane at `planeDistance` in
// front of it. The canvas is scaled so that its reference resolution fits the screen:
// `matchWidthOrHeight` 0 keeps the reference width, 1 the reference height, values between
// blend the two (logarithmically), so one layout serves every portrait screen.
//
// Canvas units: the origin is the canvas's lower-left corner, +y up; one unit is
// ScaleFactor() screen pixels. The canvas keeps the transforms of its elements on its plane
// (see RectTransform) after every frame's updates.
class Canvas : public Behaviour {
 public:
  // The camera drawing the canvas: the one set in content, or the main camera without one.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float distance) { planeDistance = distance; }
  Vector2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution) { referenceResolution = resolution; }
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }

  // Screen pixels per canvas unit for the current screen size (always > 0).
  float ScaleFactor() const;
  // The size of the canvas's rectangle in canvas units.
  Vector2 Size() const;
  Vector2 ScreenToCanvasPoint(const Vector2& pixels) const { return pixels / ScaleFactor(); }
  Vector2 CanvasToScreenPoint(const Vector2& canvasPoint) const {
    return canvasPoint * ScaleFactor();
  }
  // The world point of a canvas point on the canvas plane; false (and `world` untouched)
  // when there is no camera to place the plane.
  bool TryCanvasToWorldPoint(const Vector2& canvasPoint, Vector3& world) const;
  // The canvas point at which a world point is seen; false (and `canvasPoint` untouched)
  // without a camera, or for a point at or behind the camera's eye.
  bool TryWorldToCanvasPoint(const Vector3& world, Vector2& canvasPoint) const;

  // Places every element's transform on the canvas plane where its layout changed.
  void SyncTransforms();

  static void Reflect(ClassBuilder<Canvas>& c);

 protected:
  void OnEnable() final;
  void OnDisable() final;
  void AfterUpdate() override;

 private:
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
};

}  // namespace Engine
