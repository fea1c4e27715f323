#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace Engine {

class RoutineScheduler;

// Names a started routine; stays valid (and reads as ended) after the routine is gone.
struct RoutineTag;
using RoutineHandle = Handle<RoutineTag>;

// The return type of a timed routine: a C++20 coroutine that waits with co_await on
// WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitUntil or another routine's handle.
// It does nothing until a behaviour starts it with StartRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineHandle self;
    // The scheduler of the world that runs it: what it waits on is that world's.
    RoutineScheduler* scheduler = nullptr;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Awaitables. Each suspends the routine; the scheduler resumes it in step 5 of a later frame.
struct WaitForSeconds {
  explicit WaitForSeconds(double seconds) : seconds(seconds) {}
  double seconds;  // scaled game time
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
  double seconds;  // unscaled time
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

// Polled once a frame, from the next frame on, until the predicate holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const noexcept {}
};

// Lets a routine wait until something outside the scheduler (a tween, another routine)
// calls Resume() or ResumeNow(). Either after the routine ended, or a second time, does
// nothing.
class RoutineWakeup {
 public:
  RoutineWakeup() = default;
  // The routine goes on in the next routine step (the current one, while it runs).
  void Resume() const;
  // The routine goes on now, before this returns. Not from inside the routine itself.
  void ResumeNow() const;

 private:
  friend class RoutineScheduler;
  RoutineWakeup(RoutineScheduler& scheduler, RoutineHandle routine, uint32_t token)
      : scheduler_(&scheduler), routine_(routine), token_(token) {}
  RoutineScheduler* scheduler_ = nullptr;
  RoutineHandle routine_;
  uint32_t token_ = 0;
};

// co_await on a routine's handle waits until that routine has ended.
struct RoutineEnd {
  RoutineHandle awaited;
  bool await_ready() const;
  bool await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};
inline RoutineEnd operator co_await(RoutineHandle handle) {
  return RoutineEnd{handle};
}

}  // namespace Engine
