#pragma once

#include "engine/core/FrameService.h"
#include "engine/core/RunList.h"
#include "engine/core/WorldService.h"

namespace Engine {

class AnimationController;
class TimelinePlayer;

// Advances the world's playing animation controllers and timeline players once a frame,
// in the animation phase, by the scaled frame time. Components join while they are
// enabled (a timeline only until its clip has ended).
class AnimationService : public WorldService, public FrameService {
 public:
  explicit AnimationService(World& world);
  ~AnimationService() override;

  void Run(World& world) override;

  RunList<AnimationController>& Controllers() { return controllers_; }
  RunList<TimelinePlayer>& Timelines() { return timelines_; }

 private:
  World& world_;
  RunList<AnimationController> controllers_;
  RunList<TimelinePlayer> timelines_;
};

}  // namespace Engine
