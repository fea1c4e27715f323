#pragma once

#include "engine/audio/AudioService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

template <class T>
class ClassBuilder;
class SoundClip;

// Plays a sound clip from a scene object. Play (re)starts the player's own voice, looped
// when `loop` is set; PlayOneShot adds a voice that plays the clip once beside it. With
// `playOnEnable` the clip plays whenever the player becomes enabled, so a template or an
// animation clip starts a sound by activating an object. Every voice of a player stops when
// it is disabled, deactivated or destroyed, but with `oneShotsOutlive` set its one-shots
// play to their end (a button's tap, whose tap closes the button's panel); a player that is
// not active and enabled plays nothing. Volume and pitch changes reach its own voice while it plays.
class SoundPlayer : public Behaviour {
 public:
  using Super = Behaviour;

  SoundClip* Clip() const { return clip.Get(); }
  void SetClip(SoundClip* value) { clip = value; }
  float Volume() const { return volume; }
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool PlayOnEnable() const { return playOnEnable; }
  void SetPlayOnEnable(bool value) { playOnEnable = value; }
  bool OneShotsOutlive() const { return oneShotsOutlive; }
  void SetOneShotsOutlive(bool value) { oneShotsOutlive = value; }

  void Play();
  void PlayOneShot();
  void Stop();
  // Whether the player's own voice (not a one-shot) is playing.
  bool IsPlaying() const;

  static void Reflect(ClassBuilder<SoundPlayer>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioService& Service() const;
  // `owned`: the voice stops with the player.
  AudioService::VoiceId Start(bool looped, bool owned);

  Ref<SoundClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  bool oneShotsOutlive = false;
  AudioService::VoiceId voice_ = 0;
};

}  // namespace Engine
