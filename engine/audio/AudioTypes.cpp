/*
 * Passes five sound types to RegisterClass, one call each; the mixer's plain data types, such as
 * AudioVoice, are not among them.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/FeedbackSettings.h"
#include "engine/audio/FeedbackSwitches.h"
#include "engine/audio/MusicTrack.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/content/ClassBuilder.h"

namespace Engine {

void RegisterAudioTypes() {
  RegisterClass<FeedbackSettings>();
  RegisterClass<SoundClip>();
  RegisterClass<SoundPlayer>();
  RegisterClass<MusicTrack>();
  RegisterClass<FeedbackSwitches>();
}

}  // namespace Engine
