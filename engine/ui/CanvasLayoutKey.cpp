/*
 * Takes a snapshot of the screen, the canvas's settings and, for a screen-space canvas, its
 * camera, to be compared as a whole with an earlier one. Inputs that do not apply keep their
 * defaults, so they cannot make two snapshots differ.
 */
#include "engine/ui/CanvasLayoutKey.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine {

CanvasLayoutKey CanvasLayoutKey::Of(const Canvas& canvas) {
  CanvasLayoutKey key;
  key.screenWidth = Screen::Width();
  key.screenHeight = Screen::Height();
  key.renderMode = canvas.RenderMode();
  key.unitsPerPixel = canvas.UnitsPerPixel();
  key.planeDistance = canvas.PlaneDistance();
  key.referenceResolution = canvas.ReferenceResolution();
  key.matchWidthOrHeight = canvas.MatchWidthOrHeight();
  // A world-space canvas is laid out on its own plane; only a screen-space one follows a
  // camera.
  if (key.renderMode == CanvasRenderMode::WorldSpace) return key;
  // With no camera the key holds null, so one that appears later makes the key differ.
  if (const Camera* camera = canvas.WorldCamera()) {
    key.camera = camera;
    key.cameraPosition = camera->GetTransform().Position();
    key.cameraRotation = camera->GetTransform().Rotation();
    key.fieldOfView = camera->FieldOfView();
    key.nearClipPlane = camera->NearClipPlane();
    key.farClipPlane = camera->FarClipPlane();
  }
  return key;
}

}  // namespace Engine
