#pragma once

#include <string>

namespace Engine {

// Facts about the running program, and its pause and quit notifications. Each world holds
// its own (std::logic_error without a current world).
class Application {
 public:
  // Frames per second the main loop aims for; -1 means as fast as it can.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // False unless the app runs with --editor.
  static bool IsEditor();
  static void SetIsEditor(bool editor);
  // Where saves go: $XDG_DATA_HOME/potion-shop (or ~/.local/share/potion-shop), unless
  // overridden.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // Tells every live behaviour of the current world that the app was paused or resumed /
  // is about to quit.
  static void NotifyPaused(bool paused);
  static void NotifyQuitting();
  // Asks the main loop to stop after the current frame.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace Engine
