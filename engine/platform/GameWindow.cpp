#include "engine/platform/GameWindow.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/platform/SdlKeyMap.h"
#include "engine/render/RenderService.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/PngWriter.h"

namespace Engine {

namespace {

SdlWindow::Options WindowOptions(const GameWindow::Options& options) {
  SdlWindow::Options window;
  window.width = options.width;
  window.height = options.height;
  window.shown = options.shown;
  return window;
}

}  // namespace

GameWindow::GameWindow(World& world, const Options& options)
    : world_(world),
      window_(WindowOptions(options)),
      backend_(std::make_unique<GlBackend>(window_.Gl())),
      pacer_(options.framesPerSecond),
      takesPointer_(options.takesPointer && options.feedsGame),
      feedsGame_(options.feedsGame) {
  Relayout();
  world_.Service<RenderService>().SetBackend(backend_.get());
}

GameWindow::~GameWindow() {
  if (RenderService* service = world_.FindService<RenderService>()) service->SetBackend(nullptr);
}

void GameWindow::Relayout() {
  int width = 1, height = 1;
  window_.Size(width, height);
  window_.DrawableSize(drawableWidth_, drawableHeight_);
  pixelsPerPoint_ = {static_cast<float>(drawableWidth_) / static_cast<float>(std::max(width, 1)),
                     static_cast<float>(drawableHeight_) / static_cast<float>(std::max(height, 1))};
  box_ = Letterbox::Fit(drawableWidth_, drawableHeight_, kAspect);
  if (!feedsGame_) return;
  Screen::SetSize(box_.width, box_.height);
  if (InputListener* listener = world_.GetInput().Listener())
    listener->Resized(box_.width, box_.height);
}

Vector2 GameWindow::ToGamePixels(int x, int y) const {
  return box_.ToGamePixels(Vector2{static_cast<float>(x), static_cast<float>(y)}, pixelsPerPoint_,
                           drawableHeight_);
}

void GameWindow::HandleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Handle(event);
}

void GameWindow::Handle(const SDL_Event& event) {
  InputState& input = world_.GetInput();
  if (!feedsGame_ && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT) return;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (!takesPointer_) break;
      input.SetPointerPosition(ToGamePixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !takesPointer_) break;
      input.SetPointerPosition(ToGamePixels(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PressPrimary();
      } else {
        input.ReleasePrimary();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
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
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Relayout();
      break;
    default:
      break;
  }
}

void GameWindow::SetPaused(bool paused) {
  if (paused_ == paused || !feedsGame_) return;
  paused_ = paused;
  if (InputListener* listener = world_.GetInput().Listener()) listener->Paused(paused);
  WorldInternals::Runner(world_).NotifyPaused(paused);
}

void GameWindow::Present() {
  backend_->Present(drawableWidth_, drawableHeight_, box_.x, box_.y, box_.width, box_.height);
  window_.Swap();
}

void GameWindow::Screenshot(const std::string& path) {
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  backend_->ReadPixels(pixels, width, height);
  PngWriter::Write(path, width, height, pixels);
}

}  // namespace Engine
