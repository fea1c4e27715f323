/*
 * Takes part in the world's animation phase for as long as the service lives, and hands the
 * frame's one delta to the running controllers first and the timelines second, so where both write
 * a property the timeline's value is applied last.
 */
#include "engine/animation/AnimationService.h"

#include "engine/core/World.h"
#include "engine/animation/AnimationController.h"
#include "engine/animation/TimelinePlayer.h"

namespace Engine {

AnimationService::AnimationService(World& world) : world_(world) {
  world.AddService(FramePhase::Animation, *this);
}

AnimationService::~AnimationService() {
  world_.RemoveService(FramePhase::Animation, *this);
}

void AnimationService::Run(World& world) {
  const Ticks delta = world.GetTime().delta;
  controllers_.Run([delta](AnimationController& controller) { controller.Advance(delta); });
  timelines_.Run([delta](TimelinePlayer& timeline) { timeline.Advance(delta); });
}

}  // namespace Engine
