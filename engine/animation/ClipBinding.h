#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

// A clip bound to the hierarchy it animates: each track's target is found once, when the
// clip is bound, so sampling does no look-ups by name.
class ClipBinding {
 public:
  // Binds `clip` (may be null: nothing is animated) to the hierarchy under `root`. A track
  // whose path names no descendant is skipped.
  void Bind(AnimationClip* clip, Transform& root);
  AnimationClip* Clip() const { return clip_.Get(); }

  // Applies every track at `time` seconds of playing (see AnimationClip::ClipTime).
  void Sample(double time);

 private:
  Ref<AnimationClip> clip_;
  std::vector<Ref<Transform>> targets_;  // one per track of the clip
};

}  // namespace Engine
