#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "engine/core/ObjectHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/SlotPool.h"
#include "engine/core/Ticks.h"

namespace Engine {

class Behaviour;
struct TimeState;

// Runs the timed routines of a world. A routine that sleeps sits in a time-ordered heap and
// costs nothing per frame; only due ones are touched. Every wait lasts into a later frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait, and keeps it until it ends.
  RoutineHandle Start(Routine routine, Behaviour& owner);
  // Ends the routine (its frame and locals are destroyed); routines waiting for it go on.
  void Stop(RoutineHandle routine);
  void StopAllFor(const Behaviour& owner);
  void StopAll();
  bool IsRunning(RoutineHandle routine) const;
  size_t RunningCount() const { return entries_.LiveCount(); }

  // Step 5 of a frame: resumes every routine whose wait is over.
  void ResumeDue();

  // Used by the awaitables, with the routine that suspends.
  void SleepFor(RoutineHandle routine, double seconds, bool scaled);
  void WaitNextFrame(RoutineHandle routine);
  void WaitUntil(RoutineHandle routine, std::function<bool()> predicate);
  void WaitForEnd(RoutineHandle routine, RoutineHandle awaited);
  RoutineWakeup MakeWakeup(RoutineHandle routine);
  // Queues the routine for the routine step, or (WakeNow) resumes it at once.
  void Wake(RoutineHandle routine, uint32_t token);
  void WakeNow(RoutineHandle routine, uint32_t token) { Resume(routine, token); }

 private:
  struct Entry {
    Routine::Handle coroutine;
    ObjectHandle owner;
    uint32_t token = 0;  // grows with each wait, so stale wake-ups are ignored
    bool resuming = false;
    bool stopRequested = false;
    std::vector<RoutineWakeup> endWaiters;
  };
  struct Timer {
    Ticks time;  // on the clock the routine waits by
    uint64_t sequence;
    int64_t frame;
    RoutineHandle routine;
    uint32_t token;
    bool operator>(const Timer& o) const {
      return time != o.time ? time > o.time : sequence > o.sequence;
    }
  };
  struct FrameWait {
    RoutineHandle routine;
    uint32_t token;
    int64_t frame;
  };
  struct PollWait {
    FrameWait wait;
    std::function<bool()> predicate;
  };
  using TimerHeap = std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>>;

  Entry* Find(RoutineHandle routine);
  const Entry* Find(RoutineHandle routine) const;
  uint32_t NextToken(RoutineHandle routine);
  void Resume(RoutineHandle routine, uint32_t token);
  void Finish(RoutineHandle routine);
  void ResumeTimers(TimerHeap& heap, Ticks now);
  void ResumeFrameWaits();
  void ResumePolls();
  void ResumeReady();

  SlotPool<Entry, RoutineTag> entries_;  // a live entry is a routine that has not ended
  uint64_t sequence_ = 0;
  const TimeState& time_;
  TimerHeap scaled_, unscaled_;
  std::vector<FrameWait> nextFrame_, nextFrameRunning_;
  std::vector<PollWait> polls_, pollsRunning_;
  std::vector<FrameWait> ready_, readyRunning_;
};

}  // namespace Engine
