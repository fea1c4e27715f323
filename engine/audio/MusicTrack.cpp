/*
 * Turns enabling and disabling into PlayMusic calls on the world's AudioService.
 */
#include "engine/audio/MusicTrack.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/SoundClip.h"
#include "engine/content/ClassBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

void MusicTrack::OnEnable() {
  GetSceneObject().GetWorld().Service<AudioService>().PlayMusic(clip.Get(), fadeSeconds, volume);
}

void MusicTrack::OnDisable() {
  AudioService* audio = GetSceneObject().GetWorld().FindService<AudioService>();
  // If track B was enabled before A is disabled, Music() is already B's clip, so A leaves it
  // alone. A missing service leaves nothing to fade.
  if (audio && audio->Music() == clip.Get()) audio->PlayMusic(nullptr, fadeSeconds);
}

void MusicTrack::Reflect(ClassBuilder<MusicTrack>& c) {
  c.Field("clip", &MusicTrack::clip)
      .Field("volume", &MusicTrack::volume)
      .Field("fadeSeconds", &MusicTrack::fadeSeconds);
}

}  // namespace Engine
