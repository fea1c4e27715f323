#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GuardedCall.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

using Kind = TweenNode::Kind;
using Phase = TweenNode::Phase;

void CheckSeconds(float seconds, const char* operation) {
  // NaN fails the first test, since the comparison is negated; infinity passes it and is caught by
  // the second.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
    throw std::logic_error(std::string(operation) +
                           ": seconds must be a finite number, at least 0");
  }
}

// How far a tween that has run for `run` of its `duration` is, short of its end.
float Progress(Ticks run, Ticks duration) {
  // Both callers ask Reached first and come here only short of the end. A tween that has run for
  // 30 of 120 ticks gives 0.25.
  return static_cast<float>(static_cast<double>(run) / static_cast<double>(duration));
}

// Rotations do not overshoot: where OutBack yields 1.1, a position goes past its end but a
// rotation stays exactly on `to`. The early returns also make the two ends exact, free of slerp's
// rounding.
Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float eased) {
  if (eased <= 0.0f) return from;
  if (eased >= 1.0f) return to;
  return glm::normalize(glm::slerp(from, to, eased));  // slerp takes the short way
}

}  // namespace

// Scopes nest, as when a callback inside Run calls Kill(true): busy_ goes 1, 2, 1, 0, and the
// ended slots are released only at 0. Until then the functions of an ended tween may still be on
// the call stack.
TweenRunner::BusyScope::BusyScope(TweenRunner& runner) : runner_(runner) {
  ++runner_.busy_;
}

TweenRunner::BusyScope::~BusyScope() {
  if (--runner_.busy_ == 0) runner_.ReleaseDeferred();
}

TweenRunner::TweenRunner(World& world) : world_(world), serial_(world.Number()) {
  world_.AddService(FramePhase::Tweens, *this);
}

TweenRunner::~TweenRunner() {
  world_.RemoveService(FramePhase::Tweens, *this);
}

TweenRunner& TweenRunner::Current() {
  return World::Current().Service<TweenRunner>();
}

template <class F>
void TweenRunner::Guarded(const Root& root, F&& advance) {
  // A failure ends the whole top-level tween, so a failing callback is not tried again every
  // frame. The tween may have ended before the failure, hence the check for life.
  if (!GuardedCall(advance)) KillIfAlive(root);
}

void TweenRunner::KillIfAlive(const Root& root) {
  if (IsAlive(root)) KillTree(root.slot);
}

// ---- making tweens ----

uint32_t TweenRunner::NewNode(Kind kind, float duration, const char* operation, bool top) {
  CheckSeconds(duration, operation);
  const TweenHandle handle = nodes_.Acquire();
  TweenNode& node = nodes_[handle.slot];
  node.kind = kind;
  node.phase = Phase::Waiting;
  node.paused = false;
  node.ignoreTimeScale = false;
  node.hasRun = false;
  node.hasTarget = false;
  node.completing = false;
  node.ease = Ease::OutQuad;
  node.parent = 0;
  node.createdFrame = world_.GetTime().frameCount;
  node.delay = 0;
  node.duration = ToTicks(duration);
  node.elapsed = 0;
  node.target = {};
  node.owner = {};
  node.from = node.to = Vector3(0, 0, 0);
  // Made with the slot and kept for its later tweens, so reusing a slot allocates nothing.
  if (!node.extra) node.extra = std::make_unique<TweenNode::Extra>();
  node.extra->position = node.extra->lastInsert = 0;
  node.extra->fromRotation = node.extra->toRotation = IdentityRotation();
  if (top) {
    node.entry = static_cast<uint32_t>(active_.size());
    active_.push_back({handle});
    steps_.emplace_back();
  }
  return handle.slot;
}

Tween TweenRunner::HandleOf(uint32_t slot) const {
  return Tween(serial_, nodes_.IdOf(slot));
}

uint32_t TweenRunner::NewTransformNode(Kind kind, Transform& transform, float duration,
                                       const char* operation) {
  const uint32_t slot = NewNode(kind, duration, operation);
  TweenNode& node = nodes_[slot];
  // The target decides how long the tween lives and is also the transform that Begin and Apply
  // work on.
  node.hasTarget = true;
  node.target = transform.Handle();
  return slot;
}

Tween TweenRunner::Move(Transform& transform, const Vector3& end, float duration) {
  const uint32_t slot = NewTransformNode(Kind::Move, transform, duration, "TweenRunner::Move()");
  // Only the end is stored; the start is read in Begin, once the delay is over. Two moves appended
  // to a sequence, to x = 3 and then to x = 5, therefore join up: the second starts from 3.
  nodes_[slot].to = end;
  return HandleOf(slot);
}

Tween TweenRunner::MoveLocal(Transform& transform, const Vector3& end, float duration) {
  const uint32_t slot =
      NewTransformNode(Kind::MoveLocal, transform, duration, "TweenRunner::MoveLocal()");
  nodes_[slot].to = end;
  return HandleOf(slot);
}

Tween TweenRunner::Rotate(Transform& transform, const Vector3& endEulerAngles, float duration) {
  const uint32_t slot =
      NewTransformNode(Kind::Rotate, transform, duration, "TweenRunner::Rotate()");
  // The angles become a quaternion, so the number of turns is lost: from no rotation, three
  // quarters of a turn about one axis plays as a quarter turn the other way.
  nodes_[slot].extra->toRotation = Euler(endEulerAngles);
  return HandleOf(slot);
}

Tween TweenRunner::RotateLocal(Transform& transform, const Vector3& endEulerAngles,
                               float duration) {
  const uint32_t slot =
      NewTransformNode(Kind::RotateLocal, transform, duration, "TweenRunner::RotateLocal()");
  nodes_[slot].extra->toRotation = Euler(endEulerAngles);
  return HandleOf(slot);
}

Tween TweenRunner::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vector3(end, end, end), duration);
}

Tween TweenRunner::Scale(Transform& transform, const Vector3& end, float duration) {
  const uint32_t slot = NewTransformNode(Kind::Scale, transform, duration, "TweenRunner::Scale()");
  nodes_[slot].to = end;
  return HandleOf(slot);
}

Tween TweenRunner::To(const Object& target, std::function<float()> getter,
                      std::function<void(float)> setter, float end, float duration) {
  // Refused here, at the call that made the mistake, rather than later in the middle of a frame.
  if (!getter || !setter)
    throw std::logic_error("TweenRunner::To(): the getter and setter must be set");
  const uint32_t slot = NewNode(Kind::Float, duration, "TweenRunner::To()");
  TweenNode& node = nodes_[slot];
  node.hasTarget = true;
  node.target = target.Handle();
  node.extra->getter = std::move(getter);
  node.setter = std::move(setter);
  // A float tween uses only the x of `from` and `to`.
  node.to.x = end;
  return HandleOf(slot);
}

Tween TweenRunner::Sequence() {
  // The duration starts at 0 and grows in AddPart.
  return HandleOf(NewNode(Kind::Sequence, 0, "TweenRunner::Sequence()"));
}

Tween TweenRunner::DelayedCall(float seconds, std::function<void()> callback,
                               bool ignoreTimeScale) {
  if (!callback) throw std::logic_error("TweenRunner::DelayedCall(): the callback must be set");
  // An interval whose completion is the call. It has no target unless SetTarget gives it one, so
  // nothing but Kill or the end of the runner stops it before its time.
  const uint32_t slot = NewNode(Kind::Interval, seconds, "TweenRunner::DelayedCall()");
  TweenNode& node = nodes_[slot];
  node.ignoreTimeScale = ignoreTimeScale;
  node.extra->onComplete = std::move(callback);
  return HandleOf(slot);
}

size_t TweenRunner::ActiveCount() const {
  // The size of the list would be too high: tweens that ended or were adopted leave empty entries
  // until Compact. A sequence counts once, without its parts.
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(),
                                           [](const ActiveTween& e) { return !e.handle.IsEmpty(); }));
}

// ---- handles ----

TweenNode* TweenRunner::Find(const Tween& tween) {
  // A finished part is still found, with phase Done, until its sequence ends, so callers must look
  // at the phase as well.
  return tween.runner_ == serial_ ? nodes_.Find(tween.handle_) : nullptr;
}

const TweenNode* TweenRunner::Find(const Tween& tween) const {
  return const_cast<TweenRunner*>(this)->Find(tween);
}

TweenNode& TweenRunner::Builder(const Tween& tween, const char* operation) {
  TweenNode* node = Find(tween);
  if (!node || node->phase == Phase::Done) {
    throw std::logic_error(std::string(operation) + ": the tween is not active");
  }
  Demote(*node);  // the caller may change what its step copied
  return *node;
}

const TweenNode& TweenRunner::TopOf(const TweenNode& node) const {
  const TweenNode* top = &node;
  // Sequences can be nested, so one step up may not be enough.
  while (top->parent != 0)
    top = &nodes_[top->parent];
  return *top;
}

// ---- sequences ----

uint32_t TweenRunner::CheckSequence(const Tween& sequence, const char* operation) {
  TweenNode& node = Builder(sequence, operation);
  if (node.kind != Kind::Sequence)
    throw std::logic_error(std::string(operation) + ": the tween is not a sequence");
  // From its first run on, Apply walks the list of children, and a callback that added a part
  // would change it under that loop.
  if (node.hasRun)
    throw std::logic_error(std::string(operation) + ": the sequence has started running");
  // The parent has already counted this sequence's span in its own duration, so it may not grow
  // any more.
  if (node.parent != 0) {
    throw std::logic_error(std::string(operation) +
                           ": the sequence is part of another sequence already");
  }
  return sequence.handle_.slot;
}

// Makes every check before it changes anything, so a refused tween still runs on its own. Loops
// cannot form: if A is in B, adding B to A fails in CheckSequence because A has a parent.
uint32_t TweenRunner::Adopt(const Tween& sequence, const Tween& tween, const char* operation) {
  CheckSequence(sequence, operation);
  TweenNode* part = Find(tween);
  if (!part || part->phase == Phase::Done) {
    throw std::logic_error(std::string(operation) + ": the tween to add is not active");
  }
  if (tween == sequence)
    throw std::logic_error(std::string(operation) + ": a sequence cannot hold itself");
  if (part->parent != 0) {
    throw std::logic_error(std::string(operation) + ": the tween is part of a sequence already");
  }
  if (part->hasRun)
    throw std::logic_error(std::string(operation) + ": the tween has started running");
  // Leaves the active list (it has not run, so it has no step): the sequence runs it.
  LeaveActiveList(*part);
  return tween.handle_.slot;
}

void TweenRunner::AddPart(uint32_t sequenceSlot, uint32_t partSlot, Ticks position) {
  TweenNode& sequence = nodes_[sequenceSlot];
  TweenNode& part = nodes_[partSlot];
  part.parent = sequenceSlot;
  // The position leaves out the part's own delay, which Advance takes off later.
  part.extra->position = position;
  // Parts stay ordered by their start, those starting together in the order they were added.
  const Ticks start = Later(position, part.delay);
  // upper_bound finds the place after all equal starts: with parts starting at 0, 10 and 10, a new
  // one at 10 goes last. Apply runs the parts in this order, so a callback appended behind a move
  // is called after the move has reached its end.
  auto place = std::upper_bound(sequence.extra->children.begin(), sequence.extra->children.end(),
                                start, [this](Ticks s, uint32_t child) {
                                  const TweenNode& c = nodes_[child];
                                  return s < Later(c.extra->position, c.delay);
                                });
  sequence.extra->children.insert(place, partSlot);
  // The sequence ends with its latest part, not with the last one added. After an append of 20
  // ticks and an insert at 10 of a part spanning 30, the duration is max(20, 40) = 40, and the
  // next append starts at 40.
  sequence.duration = std::max(sequence.duration, Later(position, part.Span()));
  sequence.extra->lastInsert = position;
}

void TweenRunner::Append(const Tween& sequence, const Tween& tween) {
  const uint32_t part = Adopt(sequence, tween, "Tween::Append()");
  AddPart(sequence.handle_.slot, part, nodes_[sequence.handle_.slot].duration);
}

void TweenRunner::Join(const Tween& sequence, const Tween& tween) {
  const uint32_t part = Adopt(sequence, tween, "Tween::Join()");
  // Joins the last part's place, not its end: after appends at 0 and 20, a joined part is placed
  // at 20, and a second join lands there too.
  AddPart(sequence.handle_.slot, part, nodes_[sequence.handle_.slot].extra->lastInsert);
}

void TweenRunner::Insert(const Tween& sequence, float atPosition, const Tween& tween) {
  // Comes before Adopt, which takes the tween off the active list; a bad position must not leave
  // it with neither list nor parent.
  CheckSeconds(atPosition, "Tween::Insert()");
  const uint32_t part = Adopt(sequence, tween, "Tween::Insert()");
  AddPart(sequence.handle_.slot, part, ToTicks(atPosition));
}

void TweenRunner::AppendInterval(const Tween& sequence, float seconds) {
  const uint32_t slot = CheckSequence(sequence, "Tween::AppendInterval()");
  // If the seconds are refused here, the sequence is still unchanged. The pool's nodes do not
  // move, so `slot` stays good after a new one is made.
  const uint32_t part = NewNode(Kind::Interval, seconds, "Tween::AppendInterval()", false);
  AddPart(slot, part, nodes_[slot].duration);
}

void TweenRunner::AppendCallback(const Tween& sequence, std::function<void()> callback) {
  if (!callback) throw std::logic_error("Tween::AppendCallback(): the callback must be set");
  const uint32_t slot = CheckSequence(sequence, "Tween::AppendCallback()");
  // Has no length of its own, so it neither delays the parts after it nor lengthens the sequence.
  const uint32_t part = NewNode(Kind::Callback, 0, "Tween::AppendCallback()", false);
  nodes_[part].extra->onComplete = std::move(callback);
  AddPart(slot, part, nodes_[slot].duration);
}

// ---- control ----

void TweenRunner::SetPaused(const Tween& tween, bool paused, const char* operation) {
  TweenNode* node = Find(tween);
  if (!node || node->phase == Phase::Done) return;
  if (node->parent != 0) {
    throw std::logic_error(std::string(operation) +
                           ": a tween inside a sequence is run by its sequence");
  }
  // RunFromStep does not look at `paused`, so the tween has to go back to its node, where
  // RunFromNode does. Its clock goes back with it and resumes from there.
  Demote(*node);
  node->paused = paused;
}

void TweenRunner::Kill(const Tween& tween, bool complete) {
  TweenNode* node = Find(tween);
  if (!node || node->phase == Phase::Done) return;
  if (node->parent != 0) {
    throw std::logic_error(
        "Tween::Kill(): a tween inside a sequence is run by its sequence: kill the sequence");
  }
  // Copied, because `tween` may be the caller's own variable, which a callback run from here can
  // assign anew.
  const Root root = tween.handle_;
  if (!complete) {
    KillTree(root.slot);
    return;
  }
  // Its own code may ask again while it is taken to its end; once is enough.
  if (node->completing) return;
  node->completing = true;
  BusyScope busy(*this);
  // Set even for a tween that no frame has run yet, so that a callback on the way to the end
  // cannot add parts.
  node->hasRun = true;
  // Every part ends by the tween's span: ticks add up exactly.
  Guarded(root, [&] { Advance(root.slot, node->Span(), root); });
}

void TweenRunner::AddWaiter(const Tween& tween, RoutineWakeup wakeup) {
  TweenNode* node = Find(tween);
  // Either the node takes the wakeup or it is resumed here; a routine waiting on a finished part
  // would otherwise not be woken.
  if (node && node->phase != Phase::Done) {
    node->extra->waiters.push_back(wakeup);
  } else {
    wakeup.Resume();
  }
}

// ---- running ----

void TweenRunner::Run(World& world) {
  inTweenStep_ = true;
  StepTweens(world.GetTime());
  ResumeWoken();
  inTweenStep_ = false;
}

void TweenRunner::StepTweens(const TimeState& time) {
  BusyScope busy(*this);
  // By index: tweens made by callbacks join the list as it is walked (and wait a frame).
  for (size_t i = 0; i < active_.size(); ++i) {
    if (active_[i].stepped) {
      RunFromStep(i, time);
    } else {
      RunFromNode(i, active_[i].handle, time);
    }
  }
  if (!activeLeft_) return;  // a frame in which every tween goes on costs no second pass
  activeLeft_ = false;
  Compact();
}

void TweenRunner::ResumeWoken() {
  // By index: a routine that goes on may end tweens that other routines wait for, and
  // those go on in this pass too.
  for (size_t i = 0; i < woken_.size(); ++i) {
    const RoutineWakeup waiter = woken_[i];
    waiter.ResumeNow();
  }
  woken_.clear();
}

void TweenRunner::RunFromNode(size_t index, Root root, const TimeState& time) {
  TweenNode* found = nodes_.Find(root);
  if (!found) return;  // gone, or a part now
  TweenNode& node = *found;
  if (node.createdFrame == time.frameCount) return;  // its clock starts with the next frame
  if (node.paused) {
    if (!TargetAlive(node)) KillTree(root.slot);  // so that a paused tween does not outlive it
    return;
  }
  node.hasRun = true;
  node.elapsed += node.ignoreTimeScale ? time.unscaledDelta : time.delta;
  Guarded(root, [&] { Advance(root.slot, node.elapsed, root); });
  // `node` is still readable: slots are not released while tweens run, and one that ended
  // meanwhile is Done.
  // One with an added target stays on its node, whose step checks both targets.
  if (node.kind == Kind::Float && node.phase == Phase::Running && !node.paused &&
      node.owner.IsEmpty())
    Promote(index, node);
}

// Advance's step for a running float tween that neither ends this frame nor has lost its
// target; its node takes the other frames.
void TweenRunner::RunFromStep(size_t index, const TimeState& time) {
  // `elapsed` is not stored until it is certain that the step handles this frame. Say the step
  // stands at 90, the delta is 20, the delay 10 and the duration 95: the run of 100 has reached
  // the end, Demote gives the node 90, and RunFromNode adds the 20 itself. Storing 110 first would
  // count the frame twice.
  FloatStep& step = steps_[index];
  const Ticks elapsed = step.elapsed + (step.ignoreTimeScale ? time.unscaledDelta : time.delta);
  const Ticks run = elapsed - step.delay;
  // The target is looked up without asking for hasTarget, because To() gives every float tween
  // one.
  if (Reached(run, step.duration) || !ObjectTable::Lookup(step.target)) [[unlikely]] {
    const Root root = active_[index].handle;
    Demote(nodes_[root.slot]);
    RunFromNode(index, root, time);
    return;
  }
  // Stored before the setter runs: if the setter pauses or changes its own tween, Demote copies
  // this clock to the node.
  step.elapsed = elapsed;
  const float value =
      glm::mix(step.from, step.to, ApplyEase(step.ease, Progress(run, step.duration)));
  // Refers to the function in the node, not in the step, so it holds even when steps_ is
  // reallocated or the tween is killed during the call.
  const std::function<void(float)>& setter = *step.setter;
  // `step` may move from here on: the setter may make tweens. The tween's entry keeps its
  // place until the walk is over, and is empty once the tween ended.
  if (!GuardedCall([&] { setter(value); })) KillIfAlive(active_[index].handle);
}

// From here the step's clock is the true one and the node's falls behind, until Demote brings it
// up to date. Whatever changes a value copied here must call Demote first.
void TweenRunner::Promote(size_t index, const TweenNode& node) {
  active_[index].stepped = true;
  steps_[index] = {.setter = &node.setter,
                   .elapsed = node.elapsed,
                   .delay = node.delay,
                   .duration = node.duration,
                   .target = node.target,
                   .from = node.from.x,
                   .to = node.to.x,
                   .ease = node.ease,
                   .ignoreTimeScale = node.ignoreTimeScale};
}

void TweenRunner::Demote(TweenNode& node) {
  // A part's `entry` is left over from before it was adopted and may now belong to another tween.
  if (node.parent != 0) return;  // a part is never stepped on its own
  ActiveTween& entry = active_[node.entry];
  if (!entry.stepped) return;
  node.elapsed = steps_[node.entry].elapsed;
  entry.stepped = false;
}

void TweenRunner::LeaveActiveList(const TweenNode& node) {
  // Erasing the entry instead would shift those behind it, under the walk in Run and away from the
  // `entry` of their nodes.
  active_[node.entry] = {};  // the run skips it from now on; Compact drops it
  activeLeft_ = true;
}

// Closes the holes and keeps the order. With A, a hole and C, C moves to place 1 together with its
// step, and its node's `entry` becomes 1; the three must agree, or Demote would read another
// tween's clock. Runs only after the walk, which goes by index.
void TweenRunner::Compact() {
  uint32_t kept = 0;
  for (uint32_t i = 0; i < active_.size(); ++i) {
    const ActiveTween& entry = active_[i];
    if (entry.handle.IsEmpty()) continue;
    if (kept != i) {
      nodes_[entry.handle.slot].entry = kept;
      active_[kept] = entry;
      steps_[kept] = steps_[i];
    }
    ++kept;
  }
  active_.resize(kept);
  steps_.resize(kept);
}

bool TweenRunner::IsAlive(const Root& root) const {
  return nodes_.Find(root) != nullptr;
}

bool TweenRunner::TargetAlive(const TweenNode& node) {
  return (!node.hasTarget || ObjectTable::Lookup(node.target) != nullptr) &&
         (node.owner.IsEmpty() || ObjectTable::Lookup(node.owner) != nullptr);
}

// `node` stays valid across the getters, setters and callbacks called from here: slots
// never move and are not released while tween code runs.
bool TweenRunner::Advance(uint32_t slot, Ticks time, const Root& root) {
  TweenNode& node = nodes_[slot];
  // A sequence visits all its parts every frame, so those that have finished are passed over here.
  if (node.phase == Phase::Done) return true;
  if (!Reached(time, node.delay)) return true;  // still waiting
  if (!TargetAlive(node)) {
    // The root goes, not just this node: a part that loses its target ends its whole sequence.
    KillTree(root.slot);
    return false;
  }
  // Begin runs once, in the first frame past the delay, so the start value is not read again.
  if (node.phase == Phase::Waiting) {
    node.phase = Phase::Running;
    if (!Begin(node, root)) return false;
  }
  const Ticks run = time - node.delay;
  const bool ends = Reached(run, node.duration);
  // The last step is applied with progress exactly 1, however far the frame went past the end, and
  // before Finish runs the completion.
  if (!Apply(node, ends ? 1.0f : Progress(run, node.duration), run, root)) return false;
  return ends ? Finish(slot, root) : true;
}

Transform& TweenRunner::TargetTransform(const TweenNode& node) {
  // Only called for transform tweens whose target was just found alive.
  return *static_cast<Transform*>(ObjectTable::Lookup(node.target));
}

bool TweenRunner::Begin(TweenNode& node, const Root& root) {
  switch (node.kind) {
    case Kind::Float:
      node.from.x = node.extra->getter();
      // The getter is the caller's code and may have killed the tween.
      return IsAlive(root);
    case Kind::Move:
      node.from = TargetTransform(node).Position();
      break;
    case Kind::MoveLocal:
      node.from = TargetTransform(node).LocalPosition();
      break;
    case Kind::Rotate:
      node.extra->fromRotation = TargetTransform(node).Rotation();
      break;
    case Kind::RotateLocal:
      node.extra->fromRotation = TargetTransform(node).LocalRotation();
      break;
    case Kind::Scale:
      node.from = TargetTransform(node).LocalScale();
      break;
    case Kind::Interval:
    case Kind::Callback:
    case Kind::Sequence:
      break;
  }
  return true;
}

bool TweenRunner::Apply(TweenNode& node, float progress, Ticks runTime, const Root& root) {
  // Has an effect on value tweens only; intervals, callbacks and sequences do not use it.
  const float eased = ApplyEase(node.ease, progress);
  switch (node.kind) {
    case Kind::Float:
      node.setter(glm::mix(node.from.x, node.to.x, eased));
      // The setter may have killed the tween, and then Finish must not run its completion.
      return IsAlive(root);
    case Kind::Move:
      TargetTransform(node).SetPosition(glm::mix(node.from, node.to, eased));
      return true;
    case Kind::MoveLocal:
      TargetTransform(node).SetLocalPosition(glm::mix(node.from, node.to, eased));
      return true;
    case Kind::Rotate:
      TargetTransform(node).SetRotation(
          Interpolate(node.extra->fromRotation, node.extra->toRotation, eased));
      return true;
    case Kind::RotateLocal:
      TargetTransform(node).SetLocalRotation(
          Interpolate(node.extra->fromRotation, node.extra->toRotation, eased));
      return true;
    case Kind::Scale:
      TargetTransform(node).SetLocalScale(glm::mix(node.from, node.to, eased));
      return true;
    case Kind::Interval:
    case Kind::Callback:  // a part: its call is its completion, when Finish marks it done
      return true;
    case Kind::Sequence:
      // The parts cannot change once the sequence runs, so the list is stable here.
      for (const uint32_t child : node.extra->children) {
        // Each part's time comes from the sequence's clock, so a long frame loses nothing: at 50,
        // a part placed at 0 and lasting 40 finishes, and the next, placed at 40, starts with 10
        // already run. A part not yet reached gets a negative time and waits.
        if (!Advance(child, runTime - nodes_[child].extra->position, root)) return false;
      }
      return true;
  }
  return true;
}

bool TweenRunner::Finish(uint32_t slot, const Root& root) {
  TweenNode& node = nodes_[slot];
  if (!TargetAlive(node)) {  // a setter may have destroyed it: no completion for it then
    KillTree(root.slot);
    return false;
  }
  if (slot == root.slot) {
    // Ends before its callback, which can thus start a new tween in its place. The callback is
    // still there to call, because both ways into Advance hold a BusyScope and the slot is not
    // freed yet.
    KillTree(slot);  // finished: every handle to it reads inactive from here on
  } else {
    // A part is only marked: its slot stays with the sequence, which goes on visiting it until it
    // ends itself.
    node.phase = Phase::Done;
    WakeWaiters(node);
  }
  if (node.extra->onComplete) node.extra->onComplete();
  // False after a top-level tween's own completion, as it was retired above.
  return IsAlive(root);
}

// ---- ending ----

void TweenRunner::KillTree(uint32_t slot) {
  // Ends a slot only once, so one that several paths try to kill is not put on releasing_ twice.
  if (!nodes_.Retire(nodes_.IdOf(slot))) return;
  TweenNode& node = nodes_[slot];
  if (node.parent == 0) LeaveActiveList(node);
  // Parts that have finished are still in the list and are retired here with the rest. No
  // completion is called on this path.
  for (const uint32_t child : node.extra->children)
    KillTree(child);
  node.phase = Phase::Done;
  WakeWaiters(node);
  // Freeing now could destroy the very function that asked for the kill while it is still running.
  if (busy_ > 0) {
    releasing_.push_back(slot);
  } else {
    Free(slot);
  }
}

void TweenRunner::WakeWaiters(TweenNode& node) {
  std::vector<RoutineWakeup>& waiters = node.extra->waiters;
  if (inTweenStep_) {
    woken_.insert(woken_.end(), waiters.begin(), waiters.end());  // they go on after the walk
  } else {
    for (const RoutineWakeup& waiter : waiters)
      waiter.Resume();  // queues the routine for the routine step
  }
  waiters.clear();
}

void TweenRunner::ReleaseDeferred() {
  // By index: a destructor run by Free may kill or make tweens.
  for (size_t i = 0; i < releasing_.size(); ++i)
    Free(releasing_[i]);
  releasing_.clear();
}

void TweenRunner::Free(uint32_t slot) {
  TweenNode& node = nodes_[slot];
  // Destroys the functions, and whatever they captured, now rather than when the slot is next
  // used. Recycle comes last, so a tween made by one of those destructors cannot be given this
  // slot half cleared.
  node.extra->getter = nullptr;
  node.setter = nullptr;
  node.extra->onComplete = nullptr;
  node.extra->children.clear();  // keeps its capacity for the slot's next sequence
  nodes_.Recycle(slot);
}

}  // namespace Engine
