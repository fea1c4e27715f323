#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Ticks.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"

namespace Engine {

template <class T>
class ClassBuilder;

// Plays a clip on its scene object's hierarchy from the start each time the object becomes
// active (or the component enabled): the clip's start shows in that frame, and it advances
// by the scaled frame time until it ends (a looping clip never does). Deactivating stops it.
class TimelinePlayer : public Behaviour {
 public:
  using Super = Behaviour;
  Ref<AnimationClip> clip;

  bool IsPlaying() const { return playing_; }
  // Seconds since the clip started playing, held at its length once it has ended.
  double ElapsedTime() const { return ToSeconds(time_); }

  static void Reflect(ClassBuilder<TimelinePlayer>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationService;

  void Advance(Ticks delta);
  void Finish();

  ClipBinding binding_;
  Ticks time_ = 0;
  int64_t startedFrame_ = -1;
  bool playing_ = false;
};

}  // namespace Engine
