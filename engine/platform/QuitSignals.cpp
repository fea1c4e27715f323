#include "engine/platform/QuitSignals.h"

namespace Engine {

#ifdef __EMSCRIPTEN__

QuitSignals::QuitSignals() = default;
QuitSignals::~QuitSignals() = default;
bool QuitSignals::Received() {
  return false;
}

#else

namespace {

volatile std::sig_atomic_t received = 0;

extern "C" void OnQuitSignal(int /*signal*/) {
  received = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
  received = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // A signal arriving in a blocking call lets the call go on; the next frame sees the flag.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &interrupt_);
  sigaction(SIGTERM, &action, &terminate_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &interrupt_, nullptr);
  sigaction(SIGTERM, &terminate_, nullptr);
}

bool QuitSignals::Received() {
  return received != 0;
}

#endif

}  // namespace Engine
