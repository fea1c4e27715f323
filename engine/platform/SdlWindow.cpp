/*
 * Opens an SDL window with an OpenGL context and loads the GL functions through it. The
 * constructor's order matters: the driver hint comes before video starts, the context attributes
 * before the window is created, and the function lookup after the context exists. A failure undoes
 * the steps already taken and throws; the destructor releases the same things in reverse.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

void* LookUp(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

#ifndef __EMSCRIPTEN__
// A variable that is set but empty counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
#endif

}  // namespace

bool SdlWindow::DisplayAvailable() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
#endif
}

ShaderFlavour SdlWindow::Flavour() {
#ifdef __EMSCRIPTEN__
  return ShaderFlavour::Es;
#else
  return ShaderFlavour::Desktop;
#endif
}

// Only records what is wanted: SDL applies these attributes when it creates the window and
// context, so they must be set before both.
void SdlWindow::AskForContext() {
#ifdef __EMSCRIPTEN__
  // WebGL2 is OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

SdlWindow::SdlWindow(const Options& options) {
  const bool offscreen = !options.shown || !DisplayAvailable();
  // The hint only picks the driver for this process; the environment is left alone.
  if (offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else {
    // Clears an "offscreen" choice left by an earlier window in this process, so that SDL picks
    // its driver in the usual way again.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL: cannot start video");
  AskForContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("SDL: cannot open a window");
  }
  context_ = SDL_GL_CreateContext(window_);
  // The destructor does not run when a constructor throws, so the context, window and video
  // subsystem are released here before the exception goes on.
  try {
    if (!context_) Fail("SDL: cannot make an OpenGL context");
    // Not every driver lets the swap wait for the display (Xvfb does not): pacing copes.
    SDL_GL_SetSwapInterval(1);
    // Creating the context also made it current, which the lookup of GL functions may depend on.
    gl_.Load(LookUp);
  } catch (...) {
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t SdlWindow::Id() const {
  return SDL_GetWindowID(window_);
}

void SdlWindow::Size(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}

// With high DPI allowed, this can exceed Size: a 540-point width may have 1080 pixels.
void SdlWindow::DrawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace Engine
