#pragma once

#include "engine/render/RenderBackend.h"

namespace Engine {

// A backend that draws nothing and only counts the frames it was given: for tests and for
// running without a window.
class NullBackend : public RenderBackend {
 public:
  void Draw(const DrawList& /*frame*/) override { ++frames_; }
  int Frames() const { return frames_; }

 private:
  int frames_ = 0;
};

}  // namespace Engine
