#include "engine/platform/FrameLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#endif

namespace Engine {

#ifdef __EMSCRIPTEN__

namespace {

struct Frames {
  std::function<bool()> frame;
  std::function<int()> done;
};

void RunOne(void* state) {
  Frames& frames = *static_cast<Frames*>(state);
  if (frames.frame()) return;
  emscripten_cancel_main_loop();
  frames.done();
}

}  // namespace

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> done) {
  // Kept for the page's life: the loop may call it until the page closes.
  static std::unique_ptr<Frames> frames;
  frames = std::make_unique<Frames>(Frames{std::move(frame), std::move(done)});
  // 0 frames per second: the browser's animation frame paces the loop.
  emscripten_set_main_loop_arg(RunOne, frames.get(), 0, false);
  return 0;
}

#else

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> done) {
  while (frame()) {
  }
  return done();
}

#endif

}  // namespace Engine
