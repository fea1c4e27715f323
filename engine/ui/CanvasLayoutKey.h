#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/CanvasRenderMode.h"

namespace Engine {

class Camera;
class Canvas;

// Everything a canvas's layout reads beyond its own elements: the screen, the camera that
// places a screen-space canvas (its pose and lens), and the canvas's own settings. A canvas
// lays out again when this differs from what it laid out for, or when something below it
// changed (Transform::CountChangesIn); a frame in which neither did spends nothing on layout.
struct CanvasLayoutKey {
  int screenWidth = 0;
  int screenHeight = 0;
  const Camera* camera = nullptr;
  Vector3 cameraPosition{0.0f, 0.0f, 0.0f};
  Quaternion cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 0;
  float nearClipPlane = 0;
  float farClipPlane = 0;
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
  float unitsPerPixel = 0;
  float planeDistance = 0;
  Vector2 referenceResolution{0.0f, 0.0f};
  float matchWidthOrHeight = 0;

  static CanvasLayoutKey Of(const Canvas& canvas);
  bool operator==(const CanvasLayoutKey&) const = default;
};

}  // namespace Engine
