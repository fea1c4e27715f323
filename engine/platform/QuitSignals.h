#pragma once

#ifndef __EMSCRIPTEN__
#include <csignal>
#endif

namespace Engine {

// Turns SIGINT and SIGTERM into a request the frame loop reads, so that Ctrl-C and a `kill`
// end the game as its close button does (the save written, exit 0). Its own handlers replace
// whatever was there, also an ignored SIGINT: a shell starts a background job with SIGINT
// ignored, and SDL then leaves it so, which made Ctrl-C do nothing. The handlers only set a
// flag. While one is alive it owns the two signals; it puts the earlier handlers back when
// it goes. In a browser there are no signals: it is empty.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether either signal came since it was made.
  static bool Received();

 private:
#ifndef __EMSCRIPTEN__
  struct sigaction interrupt_ {};
  struct sigaction terminate_ {};
#endif
};

}  // namespace Engine
