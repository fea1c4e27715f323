/*
 * Advances the world's animation controllers and then its timelines by the frame's deltaTime. The
 * constructor adds the service to the world's Animation phase, and the destructor removes it from
 * that same phase.
 */
#include "engine/motion/AnimationService.h"

#include "engine/core/World.h"
#include "engine/motion/AnimationController.h"
#include "engine/motion/TimelinePlayer.h"

namespace Engine {

AnimationService::AnimationService(World& world) : world_(world) {
  world.AddService(FramePhase::Animation, *this);
}

AnimationService::~AnimationService() {
  world_.RemoveService(FramePhase::Animation, *this);
}

void AnimationService::Run(World& world) {
  const float dt = world.GetTime().deltaTime;
  controllers_.Run([dt](AnimationController& controller) { controller.Advance(dt); });
  timelines_.Run([dt](TimelinePlayer& timeline) { timeline.Advance(dt); });
}

}  // namespace Engine
