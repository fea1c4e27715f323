#pragma once

#include <cstdint>
#include <string>

#include "engine/gl/GlApi.h"
#include "engine/gl/ShaderSources.h"

struct SDL_Window;

namespace Engine {

// An SDL2 window with an OpenGL 3.3 core context (in a browser: the page's canvas with a
// WebGL2 context), current on this thread for the window's life, and the GL functions
// looked up through it. Without a display, or when not shown, it
// uses SDL's offscreen driver: the same context and pixels, no window on screen. One at a time.
class SdlWindow {
 public:
  struct Options {
    int width = 540;  // window points
    int height = 960;
    bool shown = true;
    std::string title = "Potion Shop";
  };

  // std::runtime_error when SDL, the window or the context cannot be made.
  explicit SdlWindow(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Whether a window could be shown: an X or Wayland display, or a video driver named in
  // SDL_VIDEODRIVER.
  static bool DisplayAvailable();
  // The shaders' flavour for the context this platform gives: GL 3.3 core on the desktop,
  // OpenGL ES 3.0 (WebGL2) in a browser.
  static ShaderFlavour Flavour();

  const GlApi& Gl() const { return gl_; }
  uint32_t Id() const;
  // The window in points (mouse coordinates) and its drawable area in pixels.
  void Size(int& width, int& height) const;
  void DrawableSize(int& width, int& height) const;
  void Swap();

 private:
  static void AskForContext();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlApi gl_;
};

}  // namespace Engine
