#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/DebugLine.h"
#include "engine/render/DrawItem.h"

namespace Engine {

class Camera;
class World;

// Everything one frame shows: the world drawn (a backend finds the canvases and particle
// systems of its services there), the view of the main camera (when there is one), the
// visible renderers in no particular order, and the debug lines still shown. Its pointers
// are good until objects are next destroyed or changed; the items are kept from frame to
// frame, each written again only when its renderer changed.
struct DrawList {
  World* world = nullptr;
  const Camera* camera = nullptr;
  Matrix4x4 view{1.0f};
  Matrix4x4 projection{1.0f};
  std::vector<DrawItem> items;
  const std::vector<DebugLine>* debugLines = nullptr;
};

}  // namespace Engine
