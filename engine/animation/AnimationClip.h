#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/animation/AnimationTrack.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Key frames on the local transforms and active flags of an object and its named
// descendants, played by animation controllers and timeline players.
class AnimationClip : public Asset {
 public:
  using Super = Asset;
  // Seconds. Zero or less in content: the time of the latest key.
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;

  // Sorts the keys by time and settles the length. The loader calls it; code that fills a
  // clip itself calls it once when done.
  void OnEnable() override;

  // The length played, in seconds (settled by OnEnable).
  float Length() const { return length_; }

  // The time within the clip that `time` seconds of playing reach: wrapped for a looping
  // clip, held at the ends otherwise.
  double ClipTime(double time) const;

  static void Reflect(ClassBuilder<AnimationClip>& c);

 private:
  float length_ = 0;
};

}  // namespace Engine
