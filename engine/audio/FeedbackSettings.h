#pragma once

namespace Engine {

template <class T>
class ClassBuilder;

// The player's sound and vibration switches, kept as a record of their own in the settings
// save file.
struct FeedbackSettings {
  static void Reflect(ClassBuilder<FeedbackSettings>& c);

  bool soundOn = true;
  bool vibrationOn = true;
};

}  // namespace Engine
