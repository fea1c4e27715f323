#pragma once

#include <memory>
#include <string>

#include "engine/platform/FramePacer.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlHaptics.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/ScreenFit.h"

union SDL_Event;

namespace Engine {

class GlBackend;
class World;

// A world's window: the SDL window and its GL backend attached to the world's render service,
// its events fed to the world (pointer and keys to Input, size to Screen, pausing and quitting
// to the application), frames paced and shown where ScreenFit puts them: the whole window
// for a portrait shape, the game centred on the content's backdrop for a wider or a much
// taller one.
// Shown or offscreen (no display: the same pixels, for screenshots and tests). A shown window
// also plays the world's sounds on the sound card and vibrates through SDL's haptics, where
// the machine has them; an offscreen one stays silent.
class GameWindow {
 public:
  struct Options {
    int width = 540;  // window points
    int height = 960;
    bool shown = true;
    int framesPerSecond = 60;
    // Whether the mouse drives the game's pointer; off while the built-in player plays.
    bool takesPointer = true;
    // Whether anything reaches the game from the window: off for a replay, which the window
    // only shows (its own pausing, size and keys stay out; closing it still quits).
    bool feedsGame = true;
    // Samples drawn of each pixel, for smooth edges (as many as the driver offers, at most);
    // 1 draws without.
    int samples = 4;
  };

  GameWindow(World& world, const Options& options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Handles every waiting event; the pause and quit notifications are delivered at once, so
  // the frame that follows sees them. SIGINT and SIGTERM ask to quit as closing does.
  void HandleEvents();
  bool Paused() const { return paused_; }
  // The real seconds the next frame steps, after waiting for its turn.
  float NextFrameSeconds() { return pacer_.NextFrame(); }
  // Shows the last frame drawn.
  void Present();
  // Writes the last frame drawn, as the window shows it, as a PNG file; std::runtime_error
  // when it cannot.
  void Screenshot(const std::string& path);
  GlBackend& Backend() { return *backend_; }
  uint32_t WindowId() const { return window_.Id(); }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int event);
  // 1 for a window event that sends the game to the background, -1 for one that brings it
  // back, 0 for any other.
  static int PauseChange(int event);
#ifdef __EMSCRIPTEN__
  // An SDL event watch: sees each event as it is queued.
  static int WatchPause(void* self, SDL_Event* event);
#endif
  void SetPaused(bool paused);
  void Relayout();
  Vector2 ToGamePixels(int x, int y) const;

  World& world_;
  SdlWindow window_;
  QuitSignals signals_;  // after the window: SDL's own handlers, made with it, are replaced
  std::unique_ptr<GlBackend> backend_;
  FramePacer pacer_;
  ScreenFit fit_;
  std::unique_ptr<SdlAudioDevice> audio_;
  std::unique_ptr<SdlHaptics> haptics_;
  Vector2 pixelsPerPoint_{1.0f, 1.0f};
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  bool paused_ = false;
  bool takesPointer_ = true;
  bool feedsGame_ = true;
};

}  // namespace Engine
