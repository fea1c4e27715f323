#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/PlayReport.h"
#include "engine/core/InputState.h"

class AutoPlayer;
class RunDriver;
class RunTape;

namespace Engine {
class GameWindow;
class VoiceStartListener;
class WavWriter;
class World;
}  // namespace Engine

// Runs the game: loads the content, starts the loading scene and steps frames, telling
// `out` what happens (scenes starting, the end of the run). With a display and without
// --headless it plays in a window at real frame times, the person playing unless --autoplay
// lets the built-in player play; otherwise the built-in player plays its levels at fixed
// frames as fast as it can, printing every step, drawing offscreen only when a screenshot is
// asked for. Frames step whole ticks (see RunTape), so that a recording replays exactly; so
// --audio-out writes the same file for a run and for its replay.
// Returns the exit status: 0 when it ran, 1 when the screenshot, the recording or the sound
// file could not be made or the built-in player got stuck, 2 when the content is broken or a replay's
// recording is refused, 3 when a replay differs from its recording.
//
// Given a driver, the driver plays instead of the built-in player and gives each frame's
// time; the run ends when the driver has finished (or at --frames).
class App {
 public:
  App(AppOptions options, std::ostream& out, std::ostream& err, RunDriver* driver = nullptr);
  ~App();
  // In a browser it returns once the frames are handed to the page's animation frames, and
  // the app must live on (the page keeps calling it).
  int Run();
  // Before Run: `listener` hears of every sound the run starts (a check of --audio-out's file).
  void ListenToSounds(Engine::VoiceStartListener& listener) { soundListener_ = &listener; }

  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  static constexpr int kRunning = -1;

  // Loads the content and opens the window: kRunning, or the exit status when it cannot.
  int Start();
  // One frame; false once the run is over.
  bool Frame();
  // After the last frame: the exit status.
  int Finish();
  // The built-in player, when it plays (or, in a replay, watches); nullptr when not.
  std::unique_ptr<AutoPlayer> MakePlayer(Engine::World& world, bool shown);
  int PlayerLevels(bool shown) const;
  // The window the run draws in, shown or offscreen; nullptr when it runs headless.
  // `takesPointer`: whether the mouse drives the game (not while the built-in player plays);
  // `feedsGame`: whether anything of the window reaches the game (not in a replay).
  std::unique_ptr<Engine::GameWindow> OpenWindow(Engine::World& world, bool shown,
                                                 bool takesPointer, bool feedsGame);
  bool WriteScreenshot(Engine::GameWindow& window);
  // With --audio-out: starts writing the mix to the file; false with a message when it cannot.
  bool StartCapture(Engine::World& world);
  // Appends the frame's mix to the file; false (told once) when writing fails.
  bool CaptureFrame(Engine::World& world);
  void ReportSceneChanges(Engine::World& world);
  void ReportEnd(Engine::World& world, int64_t frames);

  AppOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::vector<std::string> sceneNames_;
  std::unique_ptr<RunTape> tape_;  // records or replays the run
  std::unique_ptr<Engine::World> world_;
  std::unique_ptr<Engine::GameWindow> window_;
  std::unique_ptr<PlayReport> report_;  // phases for a page to read, when no player prints them
  std::unique_ptr<AutoPlayer> player_;
  std::unique_ptr<Engine::WavWriter> capture_;  // with --audio-out
  Engine::VoiceStartListener* soundListener_ = nullptr;
  RunDriver* driver_;                // nullptr: the built-in player or a person plays
  Engine::InputState watchedInput_;  // where a replay's watching player plays
  bool shown_ = false;
  bool captureFailed_ = false;
  int64_t frames_ = 0;  // the number of frames to run
  int64_t frame_ = 0;
};
