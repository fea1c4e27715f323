#pragma once

#include <functional>

namespace Engine {

// Runs a program's frames. On the desktop it calls `frame` until it returns false, then
// returns what `done` returns. In a browser the page must never be blocked: the frames run
// one per animation frame after Run has returned 0, so whatever they use must outlive the
// call; `done` runs after the last one.
class FrameLoop {
 public:
  static int Run(std::function<bool()> frame, std::function<int()> done);
};

}  // namespace Engine
