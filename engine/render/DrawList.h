#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/DebugLine.h"
#include "engine/render/DrawItem.h"

namespace Engine {

class Camera;
class Canvas;

// Everything one frame shows: the view of the main camera (when there is one), the visible
// renderers in hierarchy order, the active and enabled canvases in drawing order, and the
// debug lines still shown. Its pointers are good until
// objects are next destroyed or changed; the lists are refilled, not reallocated, each frame.
struct DrawList {
  const Camera* camera = nullptr;
  Matrix4x4 view{1.0f};
  Matrix4x4 projection{1.0f};
  std::vector<DrawItem> items;
  std::vector<const Canvas*> canvases;
  const std::vector<DebugLine>* debugLines = nullptr;
};

}  // namespace Engine
