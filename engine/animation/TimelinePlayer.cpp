/*
 * Runs a clip through the animation service's timeline list. OnEnable joins the list and shows the
 * clip's start, Advance moves the time on and samples, and Finish leaves the list at the clip's
 * end, on disable or when there is no clip; playing_ tells whether the player is in it.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/animation/AnimationService.h"

namespace Engine {

void TimelinePlayer::Reflect(ClassBuilder<TimelinePlayer>& c) {
  c.Field("clip", &TimelinePlayer::clip);
}

void TimelinePlayer::OnEnable() {
  World& world = GetSceneObject().GetWorld();
  if (!playing_) world.Service<AnimationService>().Timelines().Add(*this);
  playing_ = true;
  time_ = 0;
  startedFrame_ = world.GetTime().frameCount;
  binding_.Bind(clip.Get(), GetTransform());
  binding_.Sample(0);
}

void TimelinePlayer::OnDisable() {
  if (playing_) Finish();
}

void TimelinePlayer::Finish() {
  playing_ = false;
  if (auto* service = GetSceneObject().GetWorld().FindService<AnimationService>()) {
    service->Timelines().Remove(*this);
  }
}

void TimelinePlayer::Advance(Ticks delta) {
  const AnimationClip* played = binding_.Clip();
  if (!played) return Finish();
  // OnEnable has already shown the start, so its own frame adds no time.
  if (startedFrame_ == GetSceneObject().GetWorld().GetTime().frameCount) return;
  time_ = Later(time_, delta);
  const Ticks length = ToTicks(played->Length());
  if (!played->loop && Reached(time_, length)) {
    // A step past the end shows the exact last pose: 2.03 seconds into a 2 second clip samples 2.
    time_ = length;
    Finish();  // first: the last pose's activity keys may restart this player
  }
  binding_.Sample(ToSeconds(time_));
}

}  // namespace Engine
