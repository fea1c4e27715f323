#pragma once

namespace Engine {

class World;

// The phases of a frame that engine services (physics, tweens, animation, cameras,
// drawing) plug into, in the order World::Step runs them.
enum class FramePhase {
  FixedStep,    // after every fixed step's PhysicsStep notifications
  Tweens,       // after routines
  Animation,    // after tweens
  CameraBlend,  // after AfterUpdate
  Render,       // after the camera blend
  Audio,        // after drawing: the sounds the frame started are mixed or handed on
  Loading,      // background scene loads, before the end-of-frame destruction
  Count
};

// An engine service run by the world in one phase of every frame.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void Run(World& world) = 0;
};

}  // namespace Engine
