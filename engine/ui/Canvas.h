#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasLayoutKey.h"
#include "engine/ui/CanvasRenderMode.h"

namespace Engine {

class Camera;
class RectTransform;
class SceneObject;
template <class T>
class ClassBuilder;

// The root of a user interface: the elements below it are laid out in canvas units on the
// canvas's rectangle. Canvas units: the origin is the rectangle's lower-left corner, +y up.
//
// In ScreenSpaceCamera mode the rectangle covers the screen and is drawn by a camera on a
// plane at `planeDistance` in front of it. The canvas is scaled so that its reference
// resolution fits the screen: `matchWidthOrHeight` 0 keeps the reference width, 1 the
// reference height, values between blend the two (logarithmically), so one layout serves every
// portrait screen; one canvas unit is ScaleFactor() screen pixels.
//
// In WorldSpace mode the rectangle is the size of the canvas's own RectTransform, in the
// canvas's local x-y plane with its pivot at the canvas's transform, facing along -z (towards
// a camera that looks along +z); one canvas unit is `unitsPerPixel` local units, so the
// canvas's transform places, turns and scales it in the world. Pointer hit tests reach it
// through its camera (the main camera unless one is set).
//
// Either way the canvas keeps the transforms of its elements on its plane (see
// RectTransform) after every frame's updates in which anything its layout reads changed:
// the screen, its camera, its settings, or anything below it (an element's rectangle or
// transform, a tween or an animation moving one, an object shown or hidden, a text). The
// engine's setters count those changes (Transform::CountChangesIn), so code that knows
// nothing of layout takes part; a frame in which none happened lays nothing out.
class Canvas : public Behaviour {
 public:
  using Super = Behaviour;
  CanvasRenderMode RenderMode() const { return renderMode; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode = mode; }
  // World-space canvases: local units per canvas unit.
  float UnitsPerPixel() const { return unitsPerPixel; }
  void SetUnitsPerPixel(float units) { unitsPerPixel = units; }

  // The camera drawing the canvas (and, in world space, seeing the pointer): the one set in
  // content, or the main camera without one.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float distance) { planeDistance = distance; }
  Vector2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(const Vector2& resolution) { referenceResolution = resolution; }
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }

  // Screen-space canvases: screen pixels per canvas unit for the current screen size
  // (always > 0).
  float ScaleFactor() const;
  // The size of the canvas's rectangle in canvas units.
  Vector2 Size() const;
  // Screen-space canvases: between screen pixels and canvas units.
  Vector2 ScreenToCanvasPoint(const Vector2& pixels) const { return pixels / ScaleFactor(); }
  Vector2 CanvasToScreenPoint(const Vector2& canvasPoint) const {
    return canvasPoint * ScaleFactor();
  }
  // The canvas point seen at a screen point (pixels), for hit tests. In world space it is
  // where the camera's ray through the point meets the canvas plane; false (and `canvasPoint`
  // untouched) without a camera, when the ray runs along the plane or the plane lies behind
  // the camera.
  bool TryScreenToCanvasPoint(const Vector2& pixels, Vector2& canvasPoint) const;
  // The world point of a canvas point on the canvas plane; false (and `world` untouched)
  // when a screen-space canvas has no camera to place the plane.
  bool TryCanvasToWorldPoint(const Vector2& canvasPoint, Vector3& world) const;
  // World-space canvases: the matrix taking a canvas point (x, y, 0, 1) to the world, for
  // drawing; it places points as TryCanvasToWorldPoint does.
  Matrix4x4 CanvasToWorldMatrix() const;
  // The canvas point at which a world point is seen (in world space: straight across the
  // canvas plane); false (and `canvasPoint` untouched) without a camera, for a point at or
  // behind the camera's eye, or on a world-space canvas of no scale.
  bool TryWorldToCanvasPoint(const Vector3& world, Vector2& canvasPoint) const;

  // Places every element's transform on the canvas plane where its layout changed, now.
  void SyncTransforms();
  // How many times this canvas has laid itself out.
  long long Layouts() const { return layouts_; }

  static void Reflect(ClassBuilder<Canvas>& c);

 protected:
  void OnEnable() final;
  void OnDisable() final;
  void AfterUpdate() override;

 private:
  // World space: the canvas point at the canvas's transform, and the local point of a
  // canvas point.
  Vector2 PivotPoint() const;
  Vector3 CanvasToLocalPoint(const Vector2& canvasPoint) const;
  bool TryWorldRayToCanvasPoint(const Vector2& pixels, Vector2& canvasPoint) const;
  // World space: the canvas point of a world point, seen straight across the canvas plane.
  bool TryPlanePointToCanvasPoint(const Vector3& world, Vector2& canvasPoint) const;
  // Whether anything the layout reads changed since it last ran.
  bool LayoutStale() const;
  // Lays out one element on the walk, as SyncTransforms does.
  std::optional<Rect> Place(SceneObject& object, const Rect& layout, RectTransform* element,
                            uint64_t* changes);

  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
  float unitsPerPixel = 0.01f;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  CanvasLayoutKey laidOutFor_;
  uint64_t laidOutAtChange_ = 0;
  long long layouts_ = 0;
};

}  // namespace Engine
