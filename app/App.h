#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

class AutoPlayer;

namespace Engine {
class GameWindow;
class World;
}  // namespace Engine

// Runs the game: loads the content, starts the loading scene and steps frames, telling
// `out` what happens (scenes starting, the end of the run). With a display and without
// --headless it plays in a window at real frame times, the person playing unless --autoplay
// lets the built-in player play; otherwise the built-in player plays its levels at fixed
// frames as fast as it can, printing every step, drawing offscreen only when a screenshot is
// asked for. Returns the exit status: 0 when it ran, 1 when the screenshot could not be made
// or the built-in player got stuck, 2 when the content is broken.
class App {
 public:
  App(AppOptions options, std::ostream& out, std::ostream& err);
  int Run();

  static constexpr const char* kFirstScene = "Loading";
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  bool LoadContent(Engine::World& world);
  // The window the run draws in, shown or offscreen; nullptr when it runs headless.
  // `takesPointer`: whether the mouse drives the game (not while the built-in player plays).
  std::unique_ptr<Engine::GameWindow> OpenWindow(Engine::World& world, bool shown,
                                                 bool takesPointer);
  // Steps frames until --frames, the window closes or the built-in player has finished.
  void RunFrames(Engine::World& world, Engine::GameWindow* window, bool shown, AutoPlayer* player,
                 int64_t& frame);
  bool WriteScreenshot(Engine::GameWindow& window);
  void ReportSceneChanges(Engine::World& world);
  void ReportEnd(Engine::World& world, int64_t frames);

  AppOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> sceneNames_;
};
