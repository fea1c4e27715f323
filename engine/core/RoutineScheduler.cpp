/*
 * Runs coroutines in turns, from one wait to the next. Start resumes a new one at once; at a
 * co_await, the awaitable's await_suspend calls back here, which stamps the wait with a fresh
 * token and files it in a timer heap, a list or the awaited routine's endWaiters. ResumeDue later
 * hands due waits to Resume, which ignores outdated tokens. Stopping a routine leaves its filed
 * waits behind, to be dropped this way.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/TimeState.h"
#include "engine/core/World.h"

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
  StopAll();
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle routine) {
  return entries_.Find(routine);
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle routine) const {
  return const_cast<RoutineScheduler*>(this)->Find(routine);
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
  const Entry* entry = Find(routine);
  return entry && !entry->stopRequested;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour& owner) {
  Routine::Handle coroutine = routine.Release();
  if (!coroutine) throw std::logic_error("RoutineScheduler::Start(): routine already started");
  const RoutineHandle handle = entries_.Acquire();
  Entry& entry = entries_[handle.slot];
  entry.coroutine = coroutine;
  entry.owner = owner.Handle();
  // Set before the first Resume, since the awaitables read both from the promise. The count goes
  // up first too: a routine that never waits ends inside Resume, where Finish lowers it again.
  coroutine.promise().self = handle;
  coroutine.promise().scheduler = this;
  ++owner.routineCount_;
  Resume(handle, entry.token);
  return handle;
}

uint32_t RoutineScheduler::NextToken(RoutineHandle routine) {
  Entry* entry = Find(routine);
  if (!entry) throw std::logic_error("RoutineScheduler: waiting routine is not running");
  // Raising the token makes the routine's earlier waits and wake-ups stale: once it goes from 4 to
  // 5, a wake-up still holding 4 finds no match.
  return ++entry->token;
}

void RoutineScheduler::SleepFor(RoutineHandle routine, double seconds, bool scaled) {
  const uint32_t token = NextToken(routine);
  const Ticks now = scaled ? time_.now : time_.unscaledNow;
  // Negative seconds count as 0, and even a zero wait lasts into a later frame because
  // ResumeTimers compares the frame stored in the timer.
  const Ticks wait = std::max<Ticks>(0, ToTicks(seconds));
  Timer timer{Later(now, wait), sequence_++, time_.frameCount, routine, token};
  (scaled ? scaled_ : unscaled_).push(timer);
}

void RoutineScheduler::WaitNextFrame(RoutineHandle routine) {
  nextFrame_.push_back(FrameWait{routine, NextToken(routine), time_.frameCount});
}

void RoutineScheduler::WaitUntil(RoutineHandle routine, std::function<bool()> predicate) {
  polls_.push_back(
      PollWait{FrameWait{routine, NextToken(routine), time_.frameCount}, std::move(predicate)});
}

RoutineWakeup RoutineScheduler::MakeWakeup(RoutineHandle routine) {
  return RoutineWakeup(*this, routine, NextToken(routine));
}

void RoutineScheduler::WaitForEnd(RoutineHandle routine, RoutineHandle awaited) {
  RoutineWakeup wakeup = MakeWakeup(routine);
  if (Entry* other = Find(awaited)) {
    other->endWaiters.push_back(wakeup);
  } else {
    wakeup.Resume();
  }
}

void RoutineScheduler::Wake(RoutineHandle routine, uint32_t token) {
  const Entry* entry = Find(routine);
  // Waking twice may queue the same token twice; the first Resume moves the routine to a new wait
  // or ends it, so the second is ignored. Ready waits have no frame check, hence the 0.
  if (entry && entry->token == token) ready_.push_back(FrameWait{routine, token, 0});
}

void RoutineScheduler::Resume(RoutineHandle routine, uint32_t token) {
  Entry* entry = Find(routine);
  if (!entry || entry->token != token || entry->stopRequested || entry->resuming) return;
  Routine::Handle coroutine = entry->coroutine;
  entry->resuming = true;
  coroutine.resume();  // may start other routines and so move entries_
  // No null check is needed: while resuming is set, Stop only marks the entry and StopAll passes
  // over it, so it is not released meanwhile.
  entry = Find(routine);
  entry->resuming = false;
  if (coroutine.done() || entry->stopRequested) Finish(routine);
}

void RoutineScheduler::Stop(RoutineHandle routine) {
  Entry* entry = Find(routine);
  if (!entry) return;
  // A routine may stop itself while it runs, and destroying a coroutine that is not suspended is
  // undefined behaviour.
  if (entry->resuming) {
    entry->stopRequested = true;  // the frame is destroyed once it suspends
    return;
  }
  Finish(routine);
}

void RoutineScheduler::StopAllFor(const Behaviour& owner) {
  if (owner.routineCount_ == 0) return;
  for (uint32_t slot = 1; slot < entries_.SlotCount(); ++slot) {
    if (entries_.IsLive(slot) && entries_[slot].owner == owner.Handle()) Stop(entries_.IdOf(slot));
  }
}

void RoutineScheduler::StopAll() {
  for (uint32_t slot = 1; slot < entries_.SlotCount(); ++slot) {
    if (entries_.IsLive(slot) && !entries_[slot].resuming) Finish(entries_.IdOf(slot));
  }
}

void RoutineScheduler::Finish(RoutineHandle routine) {
  Entry* entry = Find(routine);
  if (!entry) return;
  // What is still needed is moved out before the slot is released, because the destructors run by
  // destroy() may start or stop routines and so reuse the slot or move the entries.
  Routine::Handle coroutine = std::exchange(entry->coroutine, {});
  std::vector<RoutineWakeup> waiters = std::move(entry->endWaiters);
  const ObjectHandle owner = entry->owner;
  entry->endWaiters.clear();
  entry->stopRequested = false;
  ++entry->token;
  entries_.Release(routine);
  if (auto* behaviour = static_cast<Behaviour*>(ObjectTable::Lookup(owner))) {
    --behaviour->routineCount_;
  }
  coroutine.destroy();  // runs the routine's local destructors
  for (const RoutineWakeup& waiter : waiters)
    waiter.Resume();
}

void RoutineScheduler::ResumeTimers(TimerHeap& heap, Ticks now) {
  // A timer set during this frame waits at least until the next one.
  while (!heap.empty() && Reached(now, heap.top().time) && heap.top().frame < time_.frameCount) {
    // Copied and popped before resuming, as the routine may push its next timer onto this heap.
    const Timer timer = heap.top();
    heap.pop();
    Resume(timer.routine, timer.token);
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  // Swapped so that waits filed by resumed routines do not grow the list being walked. A wait made
  // in frame 7 is put back while frameCount is 7 and resumed in frame 8.
  std::swap(nextFrame_, nextFrameRunning_);
  for (const FrameWait& wait : nextFrameRunning_) {
    if (wait.frame < time_.frameCount) {
      Resume(wait.routine, wait.token);
    } else {
      nextFrame_.push_back(wait);
    }
  }
  nextFrameRunning_.clear();
}

void RoutineScheduler::ResumePolls() {
  std::swap(polls_, pollsRunning_);
  for (PollWait& poll : pollsRunning_) {
    const Entry* entry = Find(poll.wait.routine);
    if (!entry || entry->token != poll.wait.token) continue;
    bool ready = false;
    if (poll.wait.frame < time_.frameCount && !GuardedCall([&] { ready = poll.predicate(); })) {
      Stop(poll.wait.routine);  // a predicate that throws ends its routine
      continue;
    }
    if (ready) {
      Resume(poll.wait.routine, poll.wait.token);
    } else {
      polls_.push_back(std::move(poll));
    }
  }
  pollsRunning_.clear();
}

void RoutineScheduler::ResumeReady() {
  // Loops because a resumed routine can end and wake others: if C waits for B and B for A, A's end
  // can reach C within one step.
  while (!ready_.empty()) {
    std::swap(ready_, readyRunning_);
    for (const FrameWait& wait : readyRunning_)
      Resume(wait.routine, wait.token);
    readyRunning_.clear();
  }
}

void RoutineScheduler::ResumeDue() {
  ResumeReady();
  ResumeTimers(scaled_, time_.now);
  ResumeTimers(unscaled_, time_.unscaledNow);
  ResumeFrameWaits();
  ResumePolls();
  // A second pass, for routines woken by ones that ended in the passes above; they go on in this
  // frame, not the next.
  ResumeReady();
}

void Routine::promise_type::unhandled_exception() {
  LogCurrentException();  // the routine has ended; the scheduler finishes it
}

// A routine waits on the scheduler that runs it, whichever world is current.
static RoutineScheduler& SchedulerOf(Routine::Handle routine) {
  return *routine.promise().scheduler;
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
  SchedulerOf(routine).SleepFor(routine.promise().self, seconds, true);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
  SchedulerOf(routine).SleepFor(routine.promise().self, seconds, false);
}
void NextFrame::await_suspend(Routine::Handle routine) const {
  SchedulerOf(routine).WaitNextFrame(routine.promise().self);
}
void WaitUntil::await_suspend(Routine::Handle routine) {
  SchedulerOf(routine).WaitUntil(routine.promise().self, std::move(predicate));
}
void RoutineWakeup::Resume() const {
  if (scheduler_) scheduler_->Wake(routine_, token_);
}
void RoutineWakeup::ResumeNow() const {
  if (scheduler_) scheduler_->WakeNow(routine_, token_);
}
bool RoutineEnd::await_ready() const {
  return false;  // await_suspend decides, on the waiting routine's own scheduler
}
bool RoutineEnd::await_suspend(Routine::Handle routine) const {
  RoutineScheduler& scheduler = SchedulerOf(routine);
  // Returning false resumes without suspending, so no token is used up.
  if (!scheduler.IsRunning(awaited)) return false;  // ended already: go on at once
  scheduler.WaitForEnd(routine.promise().self, awaited);
  return true;
}

}  // namespace Engine
