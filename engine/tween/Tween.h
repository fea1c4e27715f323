#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class TweenRunner;
struct TweenNode;

// A slot of a TweenRunner's pool; callers hold Tween, which also names the runner.
struct TweenTag;
using TweenHandle = Handle<TweenTag>;

// A handle to a tween of the current world's TweenRunner: a value tween, an interval, a
// callback, a delayed call or a sequence of them. Handles are plain values the caller never
// frees; a handle to a tween that has finished or was killed (or to one of another world)
// reads as inactive, even after its slot holds a newer tween.
//
// The setters return the handle, so a tween is made in one expression:
//   runner.MoveLocal(t, {0, 3, 0}, 0.4f).SetEase(Ease::Linear).OnComplete(done);
// They are for building: calling them on an inactive tween, or changing the timing of one
// that has started to run, throws std::logic_error. Kill, Pause and Play do nothing on an
// inactive tween, so code may call them without asking first.
class Tween {
 public:
  Tween() = default;

  // Not finished, not killed, and in the current world. A tween inside a sequence turns
  // inactive when it has finished its part, or with its sequence.
  bool IsActive() const;
  // Active and not paused (a tween waiting out its start delay is playing).
  bool IsPlaying() const;

  // Value tweens only (not sequences, intervals or callbacks). Default Ease::OutQuad.
  Tween& SetEase(Ease ease);
  // Seconds of the tween's clock before it starts and reads its start value. Inside a
  // sequence the delay shifts the tween's place in it.
  Tween& SetDelay(float seconds);
  // true: the tween runs on unscaled time, unaffected by Time::TimeScale(). Not for a tween
  // inside a sequence, which runs on its sequence's clock.
  Tween& SetUpdate(bool ignoreTimeScale);
  // The tween dies silently (no callbacks) once `target` is destroyed. Transform and float
  // tweens have their target already; this adds one, e.g. the owner of a sequence's callbacks.
  // A tween has room for one added target: a second call replaces the first's.
  Tween& SetTarget(const Object& target);
  // Called once when the tween finishes (also by Kill(true)), not when it is killed.
  Tween& OnComplete(std::function<void()> callback);

  // Pauses or resumes a tween that is not inside a sequence (std::logic_error otherwise).
  // A pause made by a callback takes effect from the next frame.
  Tween& Pause();
  Tween& Play();
  // Ends the tween now. With `complete`, it first jumps to its end: values are set to their
  // ends and the remaining callbacks and OnComplete run, in order. Not for a tween inside a
  // sequence (std::logic_error): kill the sequence.
  void Kill(bool complete = false);

  // Sequences only. The added tween must be a fresh one that has not run yet and is in no
  // other sequence; from then on it is the sequence's part and the sequence runs it. A
  // sequence cannot change once it has run. Times are seconds of the sequence's clock.
  // Adds `tween` after everything added so far.
  Tween& Append(Tween tween);
  // Adds `tween` at the place of the last tween, interval or callback added.
  Tween& Join(Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);
  // Adds `tween` at `atPosition` seconds from the sequence's start; later joins join it.
  Tween& Insert(float atPosition, Tween tween);

  // Seconds from the start (after the delay) to the end; 0 when inactive.
  float Duration() const;

  // co_await tween.WaitForCompletion() in a routine goes on once the tween has finished or
  // was killed. When the tween step of a frame ended it, the routine goes on in that frame,
  // right after the tween step (after the tween's OnComplete), and so does a routine
  // waiting for a tween that such a routine ends. When it ended anywhere else, the routine
  // goes on in the next routine step: the same frame's when that comes later, else the
  // next frame's. When the tween is inactive already, the routine goes on at once.
  struct Completion {
    uint32_t runner = 0;
    TweenHandle tween;
    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
  };
  Completion WaitForCompletion() const;

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenRunner;
  Tween(uint32_t runner, TweenHandle handle) : runner_(runner), handle_(handle) {}
  // The runner that holds this tween, when it is the current world's; nullptr otherwise.
  TweenRunner* Runner() const;
  // The runner, or the tween's node, for a building operation: std::logic_error naming the
  // operation when the tween is inactive.
  TweenRunner& Builder(const char* operation) const;
  TweenNode& Node(const char* operation) const;

  uint32_t runner_ = 0;  // the runner's serial number; 0 is no runner
  TweenHandle handle_;
};

}  // namespace Engine
