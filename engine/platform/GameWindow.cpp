/*
 * Ties an SDL window to a world: it gives the render service a GL backend, turns SDL events into
 * input, resizes, pauses and quits, and shows or saves the composed picture. Relayout works out
 * the fit, the drawable size and the pixels per point, which pointer mapping, Present and
 * Screenshot then read, so it runs at construction and again whenever the size changes.
 * `feedsGame_` keeps input, size and pausing from the game, while quitting still gets through.
 */
#include "engine/platform/GameWindow.h"

#include <SDL.h>

#include "engine/audio/AudioService.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/platform/PageInsets.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/render/RenderService.h"
#include "engine/gl/GlBackend.h"
#include "engine/gl/PngWriter.h"

namespace Engine {

namespace {

SdlWindow::Options WindowOptions(const GameWindow::Options& options) {
  SdlWindow::Options window;
  window.width = options.width;
  window.height = options.height;
  window.shown = options.shown;
  return window;
}

GlBackendOptions BackendOptions(const GameWindow::Options& window) {
  GlBackendOptions options;
  options.flavour = SdlWindow::Flavour();
  options.samples = window.samples;
  return options;
}

}  // namespace

// Members are built in the order they are declared, so `window_` exists before `backend_` asks it
// for Gl(), and outlives it at destruction. The pointer needs both options: a window that doesn't
// feed the game never moves it.
GameWindow::GameWindow(World& world, const Options& options)
    : world_(world),
      window_(WindowOptions(options)),
      backend_(std::make_unique<GlBackend>(window_.Gl(), BackendOptions(options))),
      pacer_(options.framesPerSecond),
      takesPointer_(options.takesPointer && options.feedsGame),
      feedsGame_(options.feedsGame) {
  Relayout();
  world_.Service<RenderService>().SetBackend(backend_.get());
  if (options.shown) {
    // A capture takes every frame's mix itself: no device then pulls from the mixer.
    if (!world_.Service<AudioService>().Capturing())
      audio_ = std::make_unique<SdlAudioDevice>(world_.Service<AudioService>());
    haptics_ = std::make_unique<SdlHaptics>(world_);
  }
#ifdef __EMSCRIPTEN__
  SDL_AddEventWatch(&GameWindow::WatchPause, this);
#endif
}

GameWindow::~GameWindow() {
#ifdef __EMSCRIPTEN__
  SDL_DelEventWatch(&GameWindow::WatchPause, this);
#endif
  // This runs before `backend_` is destroyed, so the render service drops its raw pointer while
  // that is still valid. The service may be absent, hence the null check.
  if (RenderService* service = world_.FindService<RenderService>()) service->SetBackend(nullptr);
}

void GameWindow::Relayout() {
  int width = 1, height = 1;
  window_.Size(width, height);
  window_.DrawableSize(drawableWidth_, drawableHeight_);
  // A window 540 points wide with 1080 drawable pixels gives 2 pixels per point. The lower bound
  // of 1 avoids dividing by zero when the window reports no size.
  pixelsPerPoint_ = {static_cast<float>(drawableWidth_) / static_cast<float>(std::max(width, 1)),
                     static_cast<float>(drawableHeight_) / static_cast<float>(std::max(height, 1))};
  fit_ = ScreenFit::Of(drawableWidth_, drawableHeight_);
  // What is set above serves drawing and is needed by every window; what follows changes what the
  // game itself sees.
  if (!feedsGame_) return;
  Screen::SetSize(fit_.width, fit_.height);
  Screen::SetSafeArea(PageInsets::Read().InGame(fit_, pixelsPerPoint_, drawableWidth_,
                                                drawableHeight_));
  // Told last, so a listener that reads Screen in Resized finds the new size and safe area.
  if (InputListener* listener = world_.GetInput().Listener())
    listener->Resized(fit_.width, fit_.height);
}

Vector2 GameWindow::ToGamePixels(int x, int y) const {
  return fit_.ToGamePixels(Vector2{static_cast<float>(x), static_cast<float>(y)}, pixelsPerPoint_,
                           drawableHeight_);
}

void GameWindow::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Handle(event);
  // Checked on every call, even when the queue was empty, since a signal is noted apart from SDL's
  // events.
  if (QuitSignals::Received()) Application::Quit();
}

void GameWindow::Handle(const SDL_Event& event) {
  InputState& input = world_.GetInput();
  // Window events pass even when the game is not fed, because a resize must still refit the
  // picture; SetPaused makes its own check.
  if (!feedsGame_ && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (!takesPointer_) break;
      input.SetPointerPosition(ToGamePixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !takesPointer_) break;
      // The position goes in before the press or release, so a click counts where it happened even
      // if no motion event came first.
      input.SetPointerPosition(ToGamePixels(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PressPrimary();
      } else {
        input.ReleasePrimary();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends further key-down events marked as repeats; dropping them leaves one press
      // for each time the key goes down.
      if (event.key.repeat) break;
      if (const KeyCode key = SdlKeyMap::FromSdl(event.key.keysym.sym); key != KeyCode::None) {
        if (event.type == SDL_KEYDOWN) {
          input.PressKey(key);
        } else {
          input.ReleaseKey(key);
        }
      }
      break;
    case SDL_WINDOWEVENT:
      // SDL has one event queue for all windows, so events of another window in the process are
      // passed over here.
      if (event.window.windowID == window_.Id()) HandleWindowEvent(event.window.event);
      break;
    case SDL_QUIT:
      Application::Quit();
      break;
    default:
      break;
  }
}

void GameWindow::HandleWindowEvent(int event) {
  // SDL sends this event for size changes made by code as well as by the user, so both lead to a
  // new layout.
  if (event == SDL_WINDOWEVENT_SIZE_CHANGED) Relayout();
#ifndef __EMSCRIPTEN__
  // In a browser the pause is taken as the event comes (WatchPause).
  if (const int change = PauseChange(event)) SetPaused(change > 0);
#endif
}

int GameWindow::PauseChange(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return 1;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return -1;
    default:
      return 0;
  }
}

#ifdef __EMSCRIPTEN__
// A hidden page gets no animation frames, so its queued events wait until it is shown
// again, and a page in the background may be closed without a word: the game is paused,
// and stores its progress, while the page hides.
int GameWindow::WatchPause(void* self, SDL_Event* event) {
  GameWindow& window = *static_cast<GameWindow*>(self);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == window.window_.Id()) {
    // A change of 1 pauses, -1 resumes, and 0 skips the call, so unrelated window events leave the
    // state alone.
    if (const int change = PauseChange(event->window.event)) window.SetPaused(change > 0);
  }
  return 1;
}
#endif

void GameWindow::SetPaused(bool paused) {
  // One switch to the background can bring several events, such as focus lost and then minimized.
  // The first one pauses and the second returns here, so the listener and the behaviours hear of
  // it once.
  if (paused_ == paused || !feedsGame_) return;
  paused_ = paused;
  // Null for an offscreen window and while the audio service is capturing.
  if (audio_) audio_->SetPaused(paused);
  Log::Info(paused ? "window: paused" : "window: resumed");
  if (InputListener* listener = world_.GetInput().Listener()) listener->Paused(paused);
  WorldInternals::Runner(world_).NotifyPaused(paused);
}

void GameWindow::Present() {
  backend_->Present(fit_, drawableWidth_, drawableHeight_,
                    world_.Service<RenderService>().BackdropPicture());
  window_.Swap();
}

void GameWindow::Screenshot(const std::string& path) {
  // Composes the picture again and reads that instead of the window's buffer, whose contents are
  // undefined after a swap. Nothing is swapped here, so taking a screenshot doesn't change what
  // the window shows.
  backend_->Compose(fit_, drawableWidth_, drawableHeight_,
                    world_.Service<RenderService>().BackdropPicture());
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  backend_->ReadComposedPixels(pixels, width, height);
  PngWriter::Write(path, width, height, pixels);
}

}  // namespace Engine
