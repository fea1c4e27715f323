#pragma once

#include <vector>

namespace Engine {

class Canvas;

// What hands the render service the canvases to draw, in drawing order. The user interface,
// which sits above rendering, provides it, so rendering never needs to know a canvas.
class CanvasSource {
 public:
  virtual void AppendCanvases(std::vector<const Canvas*>& out) const = 0;

 protected:
  ~CanvasSource() = default;
};

}  // namespace Engine
