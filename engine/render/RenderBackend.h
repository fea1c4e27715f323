#pragma once

namespace Engine {

struct DrawList;

// What draws the world: fed once per frame, in the render phase, with what is visible.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace Engine
