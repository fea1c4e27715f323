#include "engine/motion/TimelinePlayer.h"

#include "engine/content/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/motion/AnimationService.h"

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

void TimelinePlayer::Advance(float dt) {
  const AnimationClip* played = binding_.Clip();
  if (!played) return Finish();
  if (startedFrame_ == GetSceneObject().GetWorld().GetTime().frameCount) return;
  time_ += dt;
  // Float sums of frame times land a hair below the length on the frame that reaches it.
  const bool ended = !played->loop && time_ + 1e-6 >= played->Length();
  if (ended) {
    time_ = played->Length();
    Finish();  // first: the last pose's activity keys may restart this player
  }
  binding_.Sample(time_);
}

}  // namespace Engine
