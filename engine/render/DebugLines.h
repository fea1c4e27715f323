#pragma once

#include <vector>

#include "engine/core/FrameService.h"
#include "engine/core/Ticks.h"
#include "engine/core/WorldService.h"
#include "engine/render/DebugLine.h"

namespace Engine {

// The debug lines of a world that are still to be shown (World::Service<DebugLines>()).
//
// A line stays until it has been through one frame's render phase and its duration, in
// scaled time, has passed since it was drawn: a line of duration 0 drawn during a frame is
// there after that frame and gone after the next one; one drawn between frames belongs to
// the next frame. Lines are dropped in the render phase, before drawing; a renderer that
// draws them asks for this service before it adds its own render-phase service, so that it
// runs after the drop. The storage is reused, so drawing about as many lines every frame
// allocates nothing once the buffers have grown. Main thread only.
class DebugLines : public WorldService, public FrameService {
 public:
  explicit DebugLines(World& world);
  ~DebugLines() override;
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;

  // Adds a line, stamped with the world's current scaled time. A negative or not-a-number
  // duration counts as 0, so such a line can never stay for good.
  void Draw(const Vector3& start, const Vector3& end, const Color& color, float duration,
            bool depthTest);

  // The lines still shown, oldest first.
  const std::vector<DebugLine>& Lines() const { return lines_; }

  // Drops the lines whose time is over (the world calls it in the render phase).
  void Run(World& world) override;

 private:
  // Kept beside each line, at the same index.
  struct Lifetime {
    Ticks until = 0;     // scaled time from which the line may go
    bool shown = false;  // has been through a render phase
  };

  World& world_;
  std::vector<DebugLine> lines_;
  std::vector<Lifetime> lifetimes_;
};

}  // namespace Engine
