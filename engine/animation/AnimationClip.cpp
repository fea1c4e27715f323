/*
 * Settles how long a clip plays and maps playing time onto that length; until OnEnable has run,
 * ClipTime gives 0.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassBuilder.h"

namespace Engine {

void AnimationClip::Reflect(ClassBuilder<AnimationClip>& c) {
  c.Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks);
}

void AnimationClip::OnEnable() {
  float lastKey = 0;
  for (AnimationTrack& track : tracks) {
    track.Prepare();
    // The last key is the latest only once Prepare has run.
    if (!track.keys.empty()) lastKey = std::max(lastKey, track.keys.back().time);
  }
  length_ = length > 0 ? length : lastKey;
}

double AnimationClip::ClipTime(double time) const {
  if (length_ <= 0 || time <= 0) return 0;
  if (!loop) return std::min(time, static_cast<double>(length_));
  // With a length of 2 s, 5 s gives 1.
  return std::fmod(time, static_cast<double>(length_));
}

}  // namespace Engine
