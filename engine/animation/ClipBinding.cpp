#include "engine/animation/ClipBinding.h"

namespace Engine {

void ClipBinding::Bind(AnimationClip* clip, Transform& root) {
  clip_ = clip;
  targets_.clear();  // keeps its capacity: rebinding on a state change rarely allocates
  if (!clip) return;
  for (const AnimationTrack& track : clip->tracks) {
    targets_.emplace_back(track.path.empty() ? &root : root.Find(track.path));
  }
}

void ClipBinding::Sample(double time) {
  // Indexed and re-checked on every track: an activity key runs enable notifications,
  // which may rebind this very binding.
  for (size_t i = 0; i < targets_.size(); ++i) {
    const AnimationClip* clip = clip_.Get();
    if (!clip || i >= clip->tracks.size()) return;
    if (Transform* target = targets_[i].Get()) {
      clip->tracks[i].Apply(*target, static_cast<float>(clip->ClipTime(time)));
    }
  }
}

}  // namespace Engine
