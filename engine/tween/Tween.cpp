/*
 * Forwards calls on a Tween handle to the current world's TweenRunner, which owns the state; a
 * handle carries only a runner serial and a slot handle. Building calls pass through Node() or
 * Builder(), which throw std::logic_error when the tween is inactive. Queries, Pause, Play and
 * Kill look the runner up themselves and do nothing, or report an inactive tween, when there is
 * none.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/core/WorldInternals.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

// Looked up afresh on each call, because the current world may have changed since the handle was
// made. The serial is compared so that a handle from another world cannot reach a slot of this
// one's pool.
TweenRunner* Tween::Runner() const {
  World* world = World::CurrentOrNull();
  if (!world || runner_ == 0) return nullptr;
  TweenRunner* runner = world->FindService<TweenRunner>();
  return runner && runner->serial_ == runner_ ? runner : nullptr;
}

TweenNode& Tween::Node(const char* operation) const {
  TweenRunner* runner = Runner();
  if (!runner) throw std::logic_error(std::string(operation) + ": the tween is not active");
  // Also moves a float tween off its FloatStep copy and back to its node, so that a change made
  // through the returned reference takes effect.
  return runner->Builder(*this, operation);  // throws when stale or finished
}

TweenRunner& Tween::Builder(const char* operation) const {
  // Called for its check alone: once it returns, Runner() cannot be null.
  Node(operation);
  return *Runner();
}

bool Tween::IsActive() const {
  TweenRunner* runner = Runner();
  const TweenNode* node = runner ? runner->Find(*this) : nullptr;
  return node && node->phase != TweenNode::Phase::Done;
}

bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  const TweenRunner& runner = *Runner();
  // The outermost sequence's flag decides, since parts run on its clock.
  return !runner.TopOf(*runner.Find(*this)).paused;
}

Tween& Tween::SetEase(Ease ease) {
  TweenNode& node = Node("Tween::SetEase()");
  if (!node.IsValueTween())
    throw std::logic_error("Tween::SetEase(): only value tweens have an easing");
  node.ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenNode& node = Node("Tween::SetDelay()");
  // Written as a negation so that NaN is refused too.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    throw std::logic_error("Tween::SetDelay(): seconds must be a finite number, at least 0");
  }
  // A part's place in its sequence was fixed when it was added.
  if (node.parent != 0)
    throw std::logic_error("Tween::SetDelay(): set it before adding the tween to a sequence");
  // The first frame that advances a tween sets hasRun, even while the delay is still being waited
  // out.
  if (node.hasRun) throw std::logic_error("Tween::SetDelay(): the tween has started running");
  node.delay = ToTicks(seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  TweenNode& node = Node("Tween::SetUpdate()");
  if (node.parent != 0)
    throw std::logic_error("Tween::SetUpdate(): a tween inside a sequence runs on its clock");
  node.ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  TweenNode& node = Node("Tween::SetTarget()");
  node.owner = target.Handle();
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  TweenNode& node = Node("Tween::OnComplete()");
  // Replaces an earlier callback, including the one given to DelayedCall(), which is stored in the
  // same place.
  node.extra->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::Pause() {
  if (TweenRunner* runner = Runner()) runner->SetPaused(*this, true, "Tween::Pause()");
  return *this;
}

Tween& Tween::Play() {
  if (TweenRunner* runner = Runner()) runner->SetPaused(*this, false, "Tween::Play()");
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenRunner* runner = Runner()) runner->Kill(*this, complete);
}

Tween& Tween::Append(Tween tween) {
  Builder("Tween::Append()").Append(*this, tween);
  return *this;
}

Tween& Tween::Join(Tween tween) {
  Builder("Tween::Join()").Join(*this, tween);
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  Builder("Tween::AppendInterval()").AppendInterval(*this, seconds);
  return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
  Builder("Tween::AppendCallback()").AppendCallback(*this, std::move(callback));
  return *this;
}

Tween& Tween::Insert(float atPosition, Tween tween) {
  Builder("Tween::Insert()").Insert(*this, atPosition, tween);
  return *this;
}

float Tween::Duration() const {
  TweenRunner* runner = Runner();
  const TweenNode* node = runner ? runner->Find(*this) : nullptr;
  // A sequence's duration includes its parts' delays: a 1 s tween delayed by 0.5 s reads 1, but an
  // empty sequence it is appended to then reads 1.5.
  return node && node->phase != TweenNode::Phase::Done
             ? static_cast<float>(ToSeconds(node->duration))
             : 0.0f;
}

Tween::Completion Tween::WaitForCompletion() const {
  return Completion{runner_, handle_};
}

bool Tween::Completion::await_ready() const {
  return !Tween(runner, tween).IsActive();
}

void Tween::Completion::await_suspend(Routine::Handle routine) const {
  World& world = World::Current();
  const RoutineWakeup wakeup = WorldInternals::Routines(world).MakeWakeup(routine.promise().self);
  const Tween awaited(runner, tween);
  if (TweenRunner* owner = awaited.Runner()) {
    owner->AddWaiter(awaited, wakeup);
  } else {
    // Without a runner nothing would ever wake the routine, so it is queued here.
    wakeup.Resume();
  }
}

}  // namespace Engine
