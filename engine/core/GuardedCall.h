#pragma once

namespace Engine {

// Logs the exception being handled (Log::Exception, or an error for something that is not
// a std::exception). Call it only from inside a catch block.
void LogCurrentException() noexcept;

// Calls user code — a notification, a routine, a tween's callback, an event listener, a
// bus handler — so that what it throws is logged and the caller goes on with the next.
// True when the call returned normally.
template <class F>
bool GuardedCall(F&& call) {
  try {
    call();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

}  // namespace Engine
