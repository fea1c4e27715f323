#pragma once

namespace Engine {

template <class T>
class ClassBuilder;

// The player's sound and vibration switches and the levels of the music and of the effects
// (0 to 1; the sound switch mutes both), kept as a record of their own in the settings save
// file. A record without levels (an older build's) keeps them full; a level outside 0 to 1 is
// refused as any bad record is.
struct FeedbackSettings {
  static void Reflect(ClassBuilder<FeedbackSettings>& c);

  bool soundOn = true;
  bool vibrationOn = true;
  float musicLevel = 1;
  float effectsLevel = 1;
};

}  // namespace Engine
