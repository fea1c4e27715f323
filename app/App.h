#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/InputState.h"

class AutoPlayer;
class RunTape;

namespace Engine {
class GameWindow;
class World;
}  // namespace Engine

// Runs the game: loads the content, starts the loading scene and steps frames, telling
// `out` what happens (scenes starting, the end of the run). With a display and without
// --headless it plays in a window at real frame times, the person playing unless --autoplay
// lets the built-in player play; otherwise the built-in player plays its levels at fixed
// frames as fast as it can, printing every step, drawing offscreen only when a screenshot is
// asked for. Frames step whole ticks (see RunTape), so that a recording replays exactly.
// Returns the exit status: 0 when it ran, 1 when the screenshot or the recording could not
// be made or the built-in player got stuck, 2 when the content is broken or a replay's
// recording is refused, 3 when a replay differs from its recording.
class App {
 public:
  App(AppOptions options, std::ostream& out, std::ostream& err);
  int Run();

  static constexpr const char* kFirstScene = "Loading";
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  std::string ContentFolder() const;
  bool LoadContent(Engine::World& world);
  // The built-in player, when it plays (or, in a replay, watches); nullptr when not.
  std::unique_ptr<AutoPlayer> MakePlayer(Engine::World& world, const RunTape& tape, bool shown);
  int PlayerLevels(bool shown) const;
  // The window the run draws in, shown or offscreen; nullptr when it runs headless.
  // `takesPointer`: whether the mouse drives the game (not while the built-in player plays);
  // `feedsGame`: whether anything of the window reaches the game (not in a replay).
  std::unique_ptr<Engine::GameWindow> OpenWindow(Engine::World& world, bool shown,
                                                 bool takesPointer, bool feedsGame);
  // Steps frames until --frames, the window closes, the built-in player has finished or a
  // replay has run out of frames or differs from its recording.
  void RunFrames(Engine::World& world, Engine::GameWindow* window, bool shown, AutoPlayer* player,
                 RunTape& tape, int64_t& frame);
  bool WriteScreenshot(Engine::GameWindow& window);
  void ReportSceneChanges(Engine::World& world);
  void ReportEnd(Engine::World& world, int64_t frames);

  AppOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> sceneNames_;
  Engine::InputState watchedInput_;  // where a replay's watching player plays
};
