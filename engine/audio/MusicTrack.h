#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

template <class T>
class ClassBuilder;
class SoundClip;

// The world's music while this component is enabled: enabling it cross-fades from whatever
// plays to `clip` (looped) over `fadeSeconds`; disabling it fades its track out, unless
// another track has taken over meanwhile. A scene that brings its own track so replaces the
// last scene's with a cross-fade.
class MusicTrack : public Behaviour {
 public:
  using Super = Behaviour;
  Ref<SoundClip> clip;
  float volume = 1;
  float fadeSeconds = 1;

  static void Reflect(ClassBuilder<MusicTrack>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
