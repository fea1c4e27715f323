/*
 * Plays a clip through the world's AudioService and remembers only the voice of the latest Play.
 * Stop, IsPlaying and the setters act on that one voice; the id of a one-shot is dropped, so
 * one-shots may overlap and later volume changes do not reach them. What ties an owned one-shot to
 * the player is the owner tag, by which OnDisable stops it.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/audio/SoundClip.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

AudioService& SoundPlayer::Service() const {
  return GetSceneObject().GetWorld().Service<AudioService>();
}

AudioService::VoiceId SoundPlayer::Start(bool looped, bool owned) {
  SoundClip* sound = clip.Get();
  if (!sound || !IsActiveAndEnabled()) return 0;
  return Service().Play(*sound, AudioService::PlayOptions{volume, pitch, looped, 1},
                        owned ? this : nullptr);
}

void SoundPlayer::Play() {
  // Stops the old voice first, since overwriting its id would leave it playing out of Stop's
  // reach.
  Stop();
  voice_ = Start(loop, true);
}

void SoundPlayer::PlayOneShot() {
  // With oneShotsOutlive set the voice carries no owner, so StopOwnedBy in OnDisable passes it
  // over.
  Start(false, !oneShotsOutlive);
}

// A player that never played (a template, content being read) leaves the service alone.
void SoundPlayer::Stop() {
  if (voice_ != 0) Service().Stop(voice_);
  voice_ = 0;
}

bool SoundPlayer::IsPlaying() const {
  return voice_ != 0 && Service().IsPlaying(voice_);
}

void SoundPlayer::SetVolume(float value) {
  // Stored even when nothing plays, so the next Start uses it.
  volume = value;
  if (voice_ != 0) Service().SetVolumeAndPitch(voice_, volume, pitch);
}

void SoundPlayer::SetPitch(float value) {
  pitch = value;
  if (voice_ != 0) Service().SetVolumeAndPitch(voice_, volume, pitch);
}

void SoundPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void SoundPlayer::OnDisable() {
  // Destruction disables first, so a one-shot never outlives its object. A world that never
  // played a sound has no service to ask.
  if (auto* audio = GetSceneObject().GetWorld().FindService<AudioService>()) {
    audio->StopOwnedBy(this);
  }
  // Play's voice was tagged with this player, so the call above covers it and only the id is left
  // to clear.
  voice_ = 0;
}

void SoundPlayer::Reflect(ClassBuilder<SoundPlayer>& c) {
  c.Field("clip", &SoundPlayer::clip)
      .Property("volume", &SoundPlayer::Volume, &SoundPlayer::SetVolume)
      .Property("pitch", &SoundPlayer::Pitch, &SoundPlayer::SetPitch)
      .Field("loop", &SoundPlayer::loop)
      .Field("playOnEnable", &SoundPlayer::playOnEnable)
      .Field("oneShotsOutlive", &SoundPlayer::oneShotsOutlive)
      .Method("Play", &SoundPlayer::Play)
      .Method("PlayOneShot", &SoundPlayer::PlayOneShot)
      .Method("Stop", &SoundPlayer::Stop);
}

}  // namespace Engine
